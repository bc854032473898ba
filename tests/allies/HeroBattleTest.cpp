/*
 * Plays Andor in the battle scene through its HUD, dragging the portrait and the skill button on
 * screen and reading back where he goes, which charges remain and which events were logged. The
 * constructor builds a temporary asset tree, mostly links, and points the loader at it, so it has
 * to run before a scene loads; the destructor deletes the tree. Tests install the stage, fill in
 * Andor's data and then start the battle, in that order.
 */
#include "battle/BattleFlowTestSupport.h"

#include "allies/AllyComponents.h"
#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "battle/controls/GetObject.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "data/AndorDatabase.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "shell/camera/Camera_Movement.h"

namespace lw::test {
namespace {

// The battle scene itself, with the hero column and Andor as shipped; the
// towers' and item bar's slots, whose components live in other libraries,
// load empty, and the first wave comes without the opening camera move.
class HeroBattleTest : public BattleFlowTest {
protected:
    HeroBattleTest() {
        RegisterAllyComponents();
        StubOuterSlots();
    }
    ~HeroBattleTest() override {
        // remove_all deletes the links themselves and does not follow them, so the linked assets
        // stay. The error_code form keeps a failed removal from throwing out of a destructor,
        // which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(m_stubRoot, ec);
    }

    // Andor's definition and the stage's hero points in the fixture registry.
    void FillAndor() {
        ResourcesData* res = ResourcesData::Instance();
        // Andor's entry is picked by position, so he must stay first in heroDatabases.
        HeroDatabase& andor = *res->heroDatabases[0];
        andor.sources = {"Hero_andor"};
        andor.avatars = {"hero_andor_avatar0"};
        andor.voices = {"voice_andor_1"};
        andor.maxSkill = 2;
        auto data = std::make_unique<AndorData>();
        data->maxHp = 1000;
        data->speedMovement = 2;
        data->damage = 100;
        data->range = 0.6f;
        data->timeAttack = 1;
        data->timeReborn = 10;
        data->timeMainSkill = 2;
        data->timeLoadMainSkill = 5;
        data->damageMainSkill = 500;
        andor.data = std::move(data);
        // The maps all get the same points, so the choice of stage does not change the walk: 6
        // units from x = -8 to x = -2, 3 s at speed 2.
        for (MapDatabase& map : res->mapDatabases) {
            map.geometry.heroPoints = {{-2, -3}};
            map.geometry.heroStartPoint = {-8, -3};
        }
        for (MapDatabase& map : res->mapTournamentDatabases) {
            map.geometry.heroPoints = {{-2, -3}};
            map.geometry.heroStartPoint = {-8, -3};
        }
    }

    // A tournament battle with the saved lineup (Andor).
    void StartWithAndor() {
        // The hero data, mode and lineup must be set before StartBattle. A failed ASSERT returns
        // from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        Install({{{kSitter, 1}}});
        FillAndor();
        GameSetup::gameMode = GameMode::tournament;
        GameDatas::SetHeroesUsed({HeroID::andor});
        StartBattle();
        driver.Step();
        ASSERT_NE(HeroTable::GetHeroUI(1), nullptr);
        ASSERT_NE(Hero(), nullptr);
    }

    // Hero, HeroPos and Standing follow this pointer without a null check, so call them only once
    // StartWithAndor has passed its asserts.
    HeroUI* Slot() const { return HeroTable::GetHeroUI(1); }
    GameObject* Hero() const { return Slot()->hero.Get(); }
    Vector3 HeroPos() const { return Hero()->transform().position(); }
    Vector2 ScreenOf(Vector3 world) const {
        return Camera_Movement::Instance()->cameraView()->WorldToScreenPoint(world);
    }
    Vector3 WorldOf(Vector2 screen) const {
        return Camera_Movement::Instance()->cameraView()->ScreenToWorldPoint(screen);
    }
    // True once no ordered move is running; it says nothing about where the hero ended up, so
    // tests check the position separately.
    bool Standing() const { return !Hero()->GetComponent<Ally_Motor>()->forceMoving; }

private:
    // Mirrors the asset root in a sibling folder where single battle templates can be swapped
    // without touching the source tree. Only templates and templates/battle are real folders,
    // because their entries are chosen one by one; the other entries at those levels are links.
    void StubOuterSlots() {
        namespace fs = std::filesystem;
        const fs::path base = Assets::Root();
        m_stubRoot = base.string() + "-heroes";
        fs::remove_all(m_stubRoot);
        fs::create_directories(m_stubRoot / "templates" / "battle");
        // canonical makes each link's target absolute; a relative target would be looked up from
        // the folder that holds the link.
        for (const auto& entry : fs::directory_iterator(base))
            if (entry.path().filename() != "templates")
                fs::create_directory_symlink(fs::canonical(entry.path()), m_stubRoot / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(base / "templates"))
            if (entry.path().filename() != "battle")
                fs::create_directory_symlink(fs::canonical(entry.path()),
                                             m_stubRoot / "templates" / entry.path().filename());
        const fs::path real = fs::canonical(base / "templates" / "battle");
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string stem = entry.path().stem().string();
            const fs::path to = m_stubRoot / "templates" / "battle" / entry.path().filename();
            // These two come from the built-in assets instead of the fixture's root, while Towers
            // and ItemBar shrink to an object with nothing but a name.
            if (stem == "HeroHud" || stem == "Allies")
                fs::create_symlink(fs::path(Assets::BuiltInRoot()) / "templates" / "battle" / entry.path().filename(),
                                   to);
            else if (stem == "Towers" || stem == "ItemBar")
                std::ofstream(to) << "{\"name\": \"" << stem << "\"}";
            else
                fs::create_symlink(entry.path(), to);
        }
        // create_symlink throws if the path already exists, so the fixture's own templates must
        // not include a Hero_andor.json.
        fs::create_symlink(fs::path(Assets::BuiltInRoot()) / "templates" / "Hero_andor.json",
                           m_stubRoot / "templates" / "Hero_andor.json");
        // The switch waits until the tree is complete, and the cache is cleared after it so that
        // templates read from the former root are not reused.
        Assets::SetRoot(m_stubRoot.string());
        Templates::ClearCache();
    }

    std::filesystem::path m_stubRoot;
};

TEST_F(HeroBattleTest, TheLineupsHeroComesFromItsPortraitAndTheDragOfThePortraitMovesIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithAndor());
    EXPECT_EQ(Events("hero_spawned").size(), 1u);
    ASSERT_TRUE(driver.RunUntil([&] { return Standing(); }, 60 * 5));
    EXPECT_NEAR(HeroPos().x, -2, 1e-3);
    EXPECT_NEAR(HeroPos().y, -3, 1e-3);

    GameObject* portrait = driver.Find("GamePlay/HUD/HeroHud/Slot1/Portrait/Icon");
    ASSERT_NE(portrait, nullptr);
    Vector2 from;
    ASSERT_TRUE(driver.ScreenPointOf(portrait, from));
    const Vector2 to = ScreenOf({1, -1, 0});
    driver.DragScreen(from, to, 12);
    ASSERT_TRUE(Hero()->GetComponent<Ally_Motor>()->forceMoving);
    ASSERT_TRUE(driver.RunUntil([&] { return Standing(); }, 60 * 5));
    // The goal is the screen point turned back into world space, the same point the drag ended on,
    // rather than the (1, -1) it was made from.
    const Vector3 goal = WorldOf(to);
    EXPECT_NEAR(HeroPos().x, goal.x, 1e-2);
    EXPECT_NEAR(HeroPos().y, goal.y, 1e-2);
    // The stand point has to move with the hero, or he would guard his old place.
    EXPECT_NEAR(Hero()->GetComponent<Ally_Attack>()->posStand.x, goal.x, 1e-2);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HeroBattleTest, TheSkillButtonDraggedOntoTheMapChargesThereAndSpendsACharge) {
    ASSERT_NO_FATAL_FAILURE(StartWithAndor());
    ASSERT_TRUE(driver.RunUntil([&] { return Standing(); }, 60 * 5));
    HeroSkillUI_SkillManager* charges = Slot()->skillManager.Get();
    ASSERT_EQ(charges->count(), 2);
    GameObject* button = driver.Find("GamePlay/HUD/HeroHud/Slot1/Skill/Icon");
    Vector2 from;
    ASSERT_TRUE(driver.ScreenPointOf(button, from));
    const Vector2 to = ScreenOf({0, -3, 0});
    driver.DragScreen(from, to, 12);
    ASSERT_TRUE(driver.RunUntil([&] { return charges->count() == 1; }, 60 * 3));
    const Vector3 goal = WorldOf(to);
    // Read in the step where the charge count drops, so this also shows that Andor is already at
    // the target when the charge is spent.
    EXPECT_NEAR(HeroPos().x, goal.x, 1e-2);
    ASSERT_EQ(Events("hero_skill").size(), 1u);
    // No drag is offered while the hero cannot act.
    Hero()->GetComponent<Base_Healthy>()->KnockedDown();
    driver.DragScreen(from, ScreenOf({-3, -3, 0}), 12);
    driver.Step();
    // The event count is the evidence here, as a knocked-down hero's charges drop to 0 whether or
    // not the drag was taken.
    EXPECT_EQ(Events("hero_skill").size(), 1u);
    EXPECT_EQ(Events("hero_died").size(), 1u);
}

TEST_F(HeroBattleTest, AndorOpensHisIntroductionOnceAndOnlyOnTheFirstNormalStage) {
    struct Case {
        GameMode mode;
        size_t boards;
    };
    for (const Case& c : {Case{GameMode::tournament, 0}, Case{GameMode::normal, 1}}) {
        SCOPED_TRACE(int(c.mode));
        services.boardsOpened.clear();
        Install({{{kSitter, 1}}});
        FillAndor();
        GameSetup::gameMode = c.mode;
        StartBattle();
        driver.Step();
        // Stage 1 takes no hero in; the intro is Andor's wherever he stands.
        HeroTable::Instance()->Setup({HeroID::andor});
        // The walk-in (3 s), then two idle loops, each with the preview event.
        driver.AdvanceSeconds(5.5);
        // Two idle loops give two preview events, yet the normal stage must show one board, so a
        // repeat would be caught. Only this board's name is counted; others may open freely.
        EXPECT_EQ(std::count(services.boardsOpened.begin(), services.boardsOpened.end(), "BoardIntroduceAndor"),
                  long(c.boards));
    }
}

} // namespace
} // namespace lw::test
