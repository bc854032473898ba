/*
 * Runs the real menu scene and checks the boards that introduce a new hero, pet, item or
 * equipment. The fixture starts each test from a menu with its own start-up boards closed. Each
 * board is then reached by its own route: a granted gift, an action queued for the menu start, or
 * a direct open. The tests compare board texts with the loaded content and leave each board
 * through its button.
 */
#include "MetaTestSupport.h"

#include "data/HeroDatabase.h"
#include "data/ItemDatabase.h"
#include "data/PetDatabase.h"
#include "meta/IntroduceBoards.h"
#include "shell/BoardIntroduceHero.h"
#include "shell/GiftGrant.h"

namespace lw {
namespace {

class IntroduceBoardsTest : public MenuTest {
protected:
    IntroduceBoardsTest() {
        InstallMetaServices(true);
        OpenMenu(6);
        // The menu start may open boards by itself. They are closed here so that later checks,
        // such as the empty list at the end of the last test, see only what the test opened.
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
    }
    // Runs before the MenuTest destructor, so the services go while the ads facade is still set.
    ~IntroduceBoardsTest() override { UninstallMetaServices(); }
};

// A hero reward unlocks the hero and fills the new-hero board with it: the
// name, the main skill and every intrinsic skill. Without a hero board in
// the menu, its button only closes it.
TEST_F(IntroduceBoardsTest, AHeroRewardShowsTheNewHeroBoard) {
    const Gift* gift = ResourcesData::GetGift("Hero_kamui");
    ASSERT_NE(gift, nullptr);
    std::vector<std::unique_ptr<Gift>> gifts;
    // The grant takes a list of owned gifts, while the content only lends a const pointer, hence
    // the clone.
    gifts.push_back(gift->CloneGift());
    ASSERT_TRUE(GiftGrant::Use(gifts, "test_screen", driver.Find("MenuScreen/Canvas/Play"), GiftFlights{}));
    driver.Step();
    ASSERT_TRUE(IsOpen("BoardIntroduceHero"));
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::kamui);
    EXPECT_TRUE(hero->unlocked());
    const std::string panel = BoardPath("BoardIntroduceHero") + "/Panel/";
    EXPECT_EQ(Text(panel + "Title"), hero->heroName());
    EXPECT_EQ(Text(panel + "Skills/Main/Title"), hero->mainSkillName());
    // Both sides count from 1: Skills/Intrinsic1/Title is compared with GetIntrinsicName(1).
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Text(panel + "Skills/Intrinsic" + std::to_string(i) + "/Title"), hero->GetIntrinsicName(i)) << i;
    EXPECT_EQ(CountService("BoardIntroduceHero", "Setup"), 0u) << "the menu fills the board itself";

    {
        auto tapped = driver.Tap(panel + "ViewHero");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_FALSE(IsOpen("BoardIntroduceHero"));
    EXPECT_FALSE(Shown(kNotice)) << "no coming-soon notice for the missing hero board";
}

// The pet left by the last battle is shown at the next menu start.
TEST_F(IntroduceBoardsTest, ThePetOfTheLastBattleIsIntroducedAtTheMenuStart) {
    // Queued before the load, since the menu looks for it as it starts. The fixture has already
    // started one menu, so this test needs a second start.
    GameMenu_Popup::AddAction("new_pet", PetID::angel);
    driver.LoadScene("GameMenu");
    driver.Step(2);
    WaitOverlayOpen();
    ASSERT_TRUE(IsOpen("BoardIntroducePet"));
    for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
        if (opened != "BoardIntroducePet")
            Board_UIs::Instance()->CloseBoard(opened);
    EXPECT_EQ(Text(BoardPath("BoardIntroducePet") + "/Panel/Name"),
              ResourcesData::GetPetDatabase(PetID::angel)->petName());
    {
        auto tapped = driver.Tap(BoardPath("BoardIntroducePet") + "/Panel/Continue");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_FALSE(IsOpen("BoardIntroducePet"));
}

// The item board's continue button waits 1 s; the equipment board with no
// hero owning equipment only closes.
TEST_F(IntroduceBoardsTest, TheItemAndEquipmentBoards) {
    GameObject* item = OpenBoard("BoardIntroduceItem");
    ASSERT_NE(item, nullptr);
    const ItemDatabase& hellfire = ResourcesData::GetItemDatabases().front();
    item->GetComponent<BoardIntroduceItem>()->Setup(&hellfire);
    const std::string panel = BoardPath("BoardIntroduceItem") + "/Panel/";
    EXPECT_EQ(Text(panel + "Name"), hellfire.itemName());
    EXPECT_FALSE(Shown(panel + "Continue"));
    driver.AdvanceSeconds(0.9);
    EXPECT_FALSE(Shown(panel + "Continue"));
    // The checks bracket the wait: still hidden after 0.9 s, shown after 0.9 + 0.2 = 1.1 s.
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(Shown(panel + "Continue"));
    driver.Tap(panel + "Continue");
    EXPECT_FALSE(IsOpen("BoardIntroduceItem"));

    OpenBoard("BoardIntroduceEquipment");
    {
        auto tapped = driver.Tap(BoardPath("BoardIntroduceEquipment") + "/Panel/Continue");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    // Stricter than asking for one board: it also fails if the button opened another.
    EXPECT_TRUE(Board_UIs::Instance()->OpenBoardNames().empty());
}

} // namespace
} // namespace lw
