/*
 * Checks how a gift is shown in a cell and how a list of gifts is granted, inside the real menu
 * scene. The fixture loads the menu as a returning player and builds a small cell under its
 * canvas, which the first tests fill through Setup. The grant tests skip the cell: they hand gifts
 * to GiftGrant::Use and read the outcome from the stored balances and the captured events.
 */
#include "GameSceneTestSupport.h"

#include "data/GiftKinds.h"
#include "platform/EventLog.h"
#include "shell/GiftGrant.h"
#include "shell/GiftPreview.h"
#include "shell/InfoPopup.h"

namespace lw {
namespace {

// Builds the gift as its concrete kind but hands it out as a Gift, so lists can mix kinds. The
// name is set separately from the kind, and it is what the events report.
template <class Kind> std::unique_ptr<Gift> MakeGift(const char* name, int count, const char* prefabs = "") {
    auto gift = std::make_unique<Kind>();
    gift->name = name;
    gift->count = count;
    gift->prefabs = prefabs;
    return gift;
}

class GiftPreviewTest : public GameSceneTest {
protected:
    GiftPreviewTest() {
        // The store is filled before the scene loads, so the menu already starts with a player at
        // stage 5.
        PrepareReturningPlayer(5);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        // The cell refers to its picture and count by the names of its two children, so "Picture"
        // and "Count" must match in both places of the template.
        Templates::FromJson(nlohmann::json::parse(R"({"name": "Cell", "components": [
            {"type": "RectTransform"},
            {"type": "GiftPreview", "objectRenderer": "Picture", "countText": "Count"}], "children": [
              {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "GameObjectRenderer"}]},
              {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})"),
                            "test cell", driver.Find("MenuScreen/Canvas"));
        preview = driver.FindComponent<GiftPreview>("MenuScreen/Canvas/Cell");
    }
    // Turns each flight event into one word, with the gift's name added where the event has one:
    // "gem" for a flight of its own kind, "gift:Badges" for the plain pop.
    std::vector<std::string> Flights() const {
        std::vector<std::string> out;
        for (const auto& e : driver.Events("reward_pop"))
            out.push_back(e.value("flight", "") + (e.contains("gift") ? ":" + e.value("gift", "") : ""));
        return out;
    }

    GiftPreview* preview = nullptr;
};

TEST_F(GiftPreviewTest, ShowsThePictureAndTheCountOfOneGift) {
    ASSERT_NE(preview, nullptr);
    GameObject* picture = driver.Find("MenuScreen/Canvas/Cell/Picture");
    struct Case {
        std::unique_ptr<Gift> gift;
        bool extension;
        const char* label;
    };
    // The extension is the "x" before the number. A count of 0 or -1 leaves the label empty even
    // with the extension on.
    Case cases[] = {
        {MakeGift<GemGift>("Gem", 5, "GiftGem"), true, "x5"},
        {MakeGift<CrystalGift>("Crystal", 5, "GiftCrystal"), false, "5"},
        {MakeGift<CrystalGift>("Crystal", 0, "GiftCrystal"), true, ""},
        {MakeGift<PetGift>("Pet_angel", -1, "GiftPet_angel"), true, ""},
    };
    // The cases hold unique pointers and cannot be copied, so the loop takes them by reference.
    for (Case& c : cases) {
        SCOPED_TRACE(c.gift->name + " " + std::to_string(c.gift->count));
        preview->showExtension = c.extension;
        preview->Setup(*c.gift);
        driver.Step();
        EXPECT_EQ(Text("MenuScreen/Canvas/Cell/Count"), c.label);
        // The same cell is filled four times, so a picture left over from an earlier gift would
        // raise this count above one.
        ASSERT_EQ(picture->childCount(), 1) << "the picture before is replaced";
        EXPECT_EQ(picture->GetChild(0)->name, c.gift->prefabs);
        ASSERT_NE(preview->gift(), nullptr);
        EXPECT_NE(preview->gift(), c.gift.get()) << "the cell keeps its own copy";
        EXPECT_EQ(preview->gift()->count, c.gift->count);
    }
}

TEST_F(GiftPreviewTest, InfoNamesTheGiftInTheBubble) {
    preview->ShowInfo();
    EXPECT_FALSE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup")) << "nothing to tell before a gift";
    auto gem = MakeGift<GemGift>("Gem", 5, "GiftGem");
    preview->Setup(*gem);
    preview->ShowInfo();
    ASSERT_TRUE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup"));
    auto* info = driver.FindComponent<InfoPopup>("Popups/Canvas/PopupManager/BasicInfoPopup");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->titleText.Get(), nullptr);
    EXPECT_EQ(info->titleText.Get()->text, gem->GetName());
    EXPECT_EQ(info->describeText.Get()->text, gem->GetDescribe());
}

// One grant for every screen: each gift used with its source, and flown by
// the kinds the screen names; the rest go to the plain gift pop.
TEST_F(GiftPreviewTest, AGrantUsesEachGiftAndFliesItByTheKindsNamed) {
    // Both balances start at 0, so the totals after each round can be worked out from the round
    // number.
    GameDatas::SetGem(0);
    GameDatas::SetCrystal(0);
    std::vector<std::unique_ptr<Gift>> gifts;
    gifts.push_back(MakeGift<GemGift>("Gem", 10));
    gifts.push_back(MakeGift<CrystalGift>("Crystal", 5));
    gifts.push_back(MakeGift<BadgesGift>("Badges", 2));
    gifts.push_back(MakeGift<BattlePassPointGift>("BattlePassPoint", 3));
    GameObject* from = driver.Find("MenuScreen/Canvas/Play");
    struct Case {
        const char* name;
        GiftFlights flights;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"gems and crystals", GiftFlights::GemAndCrystal(), {"gem", "crystal", "gift:Badges", "gift:BattlePassPoint"}},
        // This menu has no battle-pass counter: that burst has nowhere to fly.
        {"every kind", GiftFlights::All(), {"gem", "crystal", "gift:Badges"}},
        {"none", GiftFlights{}, {"gift:Gem", "gift:Crystal", "gift:Badges", "gift:BattlePassPoint"}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        // Drops the events of the round before, so that the flights and the four uses counted
        // below belong to this grant alone.
        EventLog::ClearCaptured();
        ASSERT_TRUE(GiftGrant::Use(gifts, "test_screen", from, c.flights));
        EXPECT_EQ(Flights(), c.expected);
        // A grant does not use up the list: the same gifts are granted three times, and the gems
        // go 10, 20, 30 while the crystals go 5, 10, 15.
        EXPECT_EQ(GameDatas::Gem(), 10 * round);
        EXPECT_EQ(GameDatas::Crystal(), 5 * round);
        const auto used = driver.Events("gift_used");
        // All four gifts are used in each round, even in the one where the battle-pass burst does
        // not fly, so what the player gets does not depend on what is shown.
        ASSERT_EQ(used.size(), 4u);
        EXPECT_EQ(used[2]["gift"], "Badges");
        EXPECT_EQ(used[2]["count"], 2);
        EXPECT_EQ(used[2]["source"], "test_screen");
    }
}

TEST_F(GiftPreviewTest, AGrantThatCannotBeStoredKeepsNothingAndFliesNothing) {
    std::vector<std::unique_ptr<Gift>> gifts;
    gifts.push_back(MakeGift<GemGift>("Gem", 10));
    gifts.push_back(MakeGift<CrystalGift>("Crystal", 5));
    // The store is swapped only now, after the menu has loaded with a working one. Its callback
    // answers true for each key, and the grant must then return false, leave both balances at 0
    // and start no flight.
    SetPrefs(MakeMemoryPrefStore([](std::string_view) { return true; }));
    EventLog::ClearCaptured();
    EXPECT_FALSE(GiftGrant::Use(gifts, "test_screen", driver.Find("MenuScreen/Canvas/Play"), GiftFlights::All()));
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::Crystal(), 0);
    EXPECT_TRUE(Flights().empty());
    // Takes the test's store out again before the fixture's destructor runs, which reloads the
    // settings.
    SetPrefs(nullptr);
}

} // namespace
} // namespace lw
