#include "MetaTestSupport.h"
#include "support/LogRecorder.h"

#include "data/GameDatas.h"
#include "data/GameLevel.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "meta/BoardSelectWorldMap.h"
#include "meta/StageSelectTable.h"
#include "meta/StageTarget.h"
#include "meta/WorldMap_StartZoom.h"
#include "platform/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/WorldView.h"
#include "shell/Stars.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

#include <iterator>
#include <vector>

namespace lw {
namespace {

constexpr const char* kWorld1 = "MenuScreen/WorldMap/StageSelectTable/World1";

std::string Marker(int stage, const char* part = nullptr, const char* world = kWorld1) {
    std::string path = std::string(world) + "/Stages/Stage" + std::to_string(stage);
    return part ? path + "/" + part : path;
}

class WorldMapTest : public MenuTest {
protected:
    size_t Sounds(std::string_view key) const {
        size_t n = 0;
        for (const auto& e : driver.Events("sound_played"))
            n += e.value("key", "") == key;
        return n;
    }
    void CloseAllBoards() {
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
    }
};

// A marker's look follows the stage's place against the current stage and
// the stars won on hard and very hard.
TEST_F(WorldMapTest, MarkerLooksFollowTheCurrentStageAndTheHarderStars) {
    struct Case {
        int stage, hard, veryHard;
        const char* look; // none: no look at all
    };
    const Case cases[] = {{2, 0, 0, "Normal"},    {3, 1, 0, "Hell"},    {5, 3, 2, "Nightmare"},
                          {6, 3, 1, "Nightmare"}, {7, 0, 0, "Current"}, {8, 0, 0, nullptr}};
    for (const Case& c : cases) {
        GameDatas::SetStarsStage(c.stage, GameLevel::normal, 3);
        GameDatas::SetStarsStage(c.stage, GameLevel::hard, c.hard);
        GameDatas::SetStarsStage(c.stage, GameLevel::veryHard, c.veryHard);
        // Seen before: no reveal hides a neighbour.
        for (GameLevel level : {GameLevel::normal, GameLevel::hard, GameLevel::veryHard})
            GameDatas::SetStarsOldStage(c.stage, level, GameDatas::GetStarsStage(c.stage, level));
    }
    OpenMenu(7);
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        for (const char* look : {"Current", "Normal", "Hell", "Nightmare"})
            EXPECT_EQ(Shown(Marker(c.stage, look)), c.look && std::string(c.look) == look) << look;
    }
    auto* table = StageSelectTable::Instance();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetStageTarget(7), nullptr);
    EXPECT_EQ(table->GetStageTarget(22), nullptr) << "stage 22 is a marker of the hidden world";
    EXPECT_TRUE(Shown(std::string(kWorld1) + "/Bosses/Boss5/Previos"));
    EXPECT_TRUE(Shown(std::string(kWorld1) + "/Bosses/Boss10/Next"));
}

// New stars are revealed once: the shown count is stored at once, the next
// marker waits for the end of the reveal, and a second visit shows all.
TEST_F(WorldMapTest, NewStarsAreRevealedOnceThenTheNextMarkerAppears) {
    GameDatas::SetStarsStage(3, GameLevel::normal, 2);
    OpenMenu(4);
    EXPECT_EQ(GameDatas::GetStarsOldStage(3, GameLevel::normal), 2) << "stored when the marker starts";
    auto* row = driver.FindComponent<Stars>(Marker(3, "StarsNormal"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->revealing());
    EXPECT_FALSE(Shown(Marker(4)));
    EventLog::ClearCaptured();
    driver.AdvanceSeconds(Stars::kFirstWait + 2 * Stars::kStarWait + Stars::kLastWait + 0.1);
    EXPECT_EQ(row->shown(), 2);
    EXPECT_TRUE(Shown(Marker(4)));
    EXPECT_TRUE(Shown(Marker(4, "Current")));
    EXPECT_EQ(Sounds("star"), 2u);
    EXPECT_EQ(Sounds("stage_target_apear"), 1u);

    driver.LoadScene("GameMenu");
    driver.Step(2);
    row = driver.FindComponent<Stars>(Marker(3, "StarsNormal"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->revealing());
    EXPECT_EQ(row->shown(), 2);
    EXPECT_TRUE(Shown(Marker(4)));
}

// Every marker of the shown world, reached or not, carries its stage
// number on its pip, large enough to read and above the marker's looks.
TEST_F(WorldMapTest, EveryMarkerShowsItsStageNumber) {
    for (int world : {1, 3}) {
        SCOPED_TRACE("world " + std::to_string(world));
        GameDatas::SetWorldMapIndex(world);
        OpenMenu(45);
        driver.AdvanceSeconds(3);
        const std::string worldPath = "MenuScreen/WorldMap/StageSelectTable/World" + std::to_string(world);
        WorldView view;
        ASSERT_TRUE(WorldView::For("main", view));
        const DrawList& frame = Graphics::frame();
        for (int stage = 20 * (world - 1) + 1; stage <= 20 * world; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            GameObject* marker = driver.Find(Marker(stage, nullptr, worldPath.c_str()));
            ASSERT_NE(marker, nullptr);
            const Vector2 at = view.ToScreen(marker->transform().position());
            const TextDraw* number = nullptr;
            for (const TextDraw* t : frame.Texts())
                if (t->text == std::to_string(stage) && t->rect.Contains(at))
                    number = t;
            ASSERT_NE(number, nullptr) << "no number drawn on the marker";
            EXPECT_GE(number->size, 20.0f) << "too small to read";
            EXPECT_GT(frame.DrawIndexOf(std::to_string(stage)), frame.DrawIndexOf("pip_off"))
                << "drawn under the marker's pip";
        }
    }
}

// Pan and pinch wait until the intro zoom has landed exactly on the
// camera's own size.
TEST_F(WorldMapTest, PanAndPinchWaitForTheIntroZoomToLandExactly) {
    PrepareReturningPlayer(3);
    driver.LoadScene("GameMenu");
    driver.Step();
    auto* zoom = WorldMap_StartZoom::Instance();
    ASSERT_NE(zoom, nullptr);
    Camera* cam = zoom->cameraView.Get();
    ASSERT_NE(cam, nullptr);
    const float target = zoom->targetSize();
    ASSERT_GT(target, 0);
    EXPECT_TRUE(zoom->action);
    EXPECT_FLOAT_EQ(cam->orthographicSize, target / WorldMap_StartZoom::kStartScale - driver.step());
    EXPECT_FALSE(Camera_Movement::Instance()->canScrollMap());
    EXPECT_FALSE(Camera_Zoom::Instance()->canZoomMap());
    GameObject* rig = driver.Find("MenuScreen/WorldMap/CameraRig");
    ASSERT_NE(rig, nullptr);
    const float before = rig->transform().position().x;
    driver.DragScreen({600, 330}, {350, 330}, 10);
    driver.Step(30);
    EXPECT_EQ(rig->transform().position().x, before) << "no pan during the intro zoom";

    const bool ended = driver.RunUntil([&] { return !zoom->action; }, 60 * 10);
    ASSERT_TRUE(ended);
    EXPECT_EQ(cam->orthographicSize, target);
    EXPECT_TRUE(Camera_Movement::Instance()->canScrollMap());
    EXPECT_TRUE(Camera_Zoom::Instance()->canZoomMap());
    driver.DragScreen({600, 330}, {350, 330}, 10);
    driver.Step(30);
    EXPECT_GT(rig->transform().position().x, before) << "dragging left moves the view right";
}

// A tap opens the stage board of a reached stage; a stage not reached
// ignores it.
TEST_F(WorldMapTest, TappingAMarkerOpensItsStageOnceReached) {
    constexpr const char* kWorld2 = "MenuScreen/WorldMap/StageSelectTable/World2";
    GameDatas::SetWorldMapIndex(2);
    OpenMenu(30);
    CloseAllBoards();
    driver.AdvanceSeconds(3);

    auto* marker = driver.FindComponent<StageTarget>(Marker(31, nullptr, kWorld2));
    ASSERT_NE(marker, nullptr);
    marker->Select();
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening()) << "stage 31 is above the current stage";
    {
        auto tapped = driver.Tap(Marker(22, nullptr, kWorld2));
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_TRUE(IsOpen("BoardSelectStage"));
    EXPECT_EQ(GameSetup::stageSelect, 22);
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
}

// The pack's stage list cut after stage `last` for one test, so that the
// world map has reached markers without a stage; the whole list is back at
// the end of the test.
class WorldMapStagesCutShort {
public:
    explicit WorldMapStagesCutShort(size_t last) : list(ResourcesData::Instance()->mapDatabases) {
        cut.assign(std::make_move_iterator(list.begin() + std::ptrdiff_t(last)), std::make_move_iterator(list.end()));
        list.erase(list.begin() + std::ptrdiff_t(last), list.end());
    }
    ~WorldMapStagesCutShort() {
        list.insert(list.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
    }
    WorldMapStagesCutShort(const WorldMapStagesCutShort&) = delete;
    WorldMapStagesCutShort& operator=(const WorldMapStagesCutShort&) = delete;

private:
    std::vector<MapDatabase>& list;
    std::vector<MapDatabase> cut;
};

// A reached marker whose stage has no definition answers "Comming soon!"
// and opens no stage board.
TEST_F(WorldMapTest, AReachedMarkerWithoutAStageSaysComingSoon) {
    // Every marker of the three worlds has its stage in the pack: the list
    // ends at stage 46 here, and the third world's marker 47 is reached.
    const WorldMapStagesCutShort stages(46);
    ASSERT_NE(ResourcesData::GetMapDatabases(46), nullptr);
    ASSERT_EQ(ResourcesData::GetMapDatabases(47), nullptr);
    constexpr const char* kWorld3 = "MenuScreen/WorldMap/StageSelectTable/World3";
    GameDatas::SetWorldMapIndex(3);
    OpenMenu(50);
    CloseAllBoards();
    driver.AdvanceSeconds(3);
    std::vector<std::string> logs;
    test::LogRecorder recorder(logs);
    recorder.Listen(LogLevel::Info);

    auto* marker = driver.FindComponent<StageTarget>(Marker(47, nullptr, kWorld3));
    ASSERT_NE(marker, nullptr);
    marker->Select();
    driver.Step();
    EXPECT_TRUE(Shown(kNotice));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), "Comming soon!");
    EXPECT_TRUE(recorder.Contains("stage 47 has no definition"));
    EXPECT_FALSE(IsOpen("BoardSelectStage"));
    auto closed = driver.Tap(std::string(kNotice) + "/Panel/Close");
    ASSERT_TRUE(closed) << closed.message;
    EXPECT_FALSE(Shown(kNotice));
}

TEST_F(WorldMapTest, AStoredWorldWithoutAMapFallsBackToTheFirst) {
    std::vector<std::string> logs;
    test::LogRecorder recorder(logs);
    recorder.Listen(LogLevel::Warning);
    GameDatas::SetWorldMapIndex(7);
    OpenMenu(4);
    EXPECT_TRUE(Shown(kWorld1));
    EXPECT_EQ(StageSelectTable::Instance()->shownWorld(), 1);
    EXPECT_TRUE(recorder.Contains("the stored world 7"));
}

// The chooser: grey and refused below a world's stage requirement, the
// select button only with enough stars, and a choice stored and reloaded.
// A player who wins every stage of a world with two stars on normal reaches
// the next one; one star a stage is not enough.
TEST_F(WorldMapTest, TheWorldChooserHoldsItsStageAndStarRequirements) {
    struct Case {
        int world, current, normalStarsEach;
        bool open, selectShown;
    };
    // Neither the stars won nor the current stage is ever taken back, so
    // the cases only add to them.
    const Case cases[] = {{2, 20, 1, false, false}, {3, 40, 1, false, false}, {2, 21, 1, true, false},
                          {3, 41, 1, true, false},  {2, 21, 2, true, true},   {3, 41, 2, true, true}};
    for (const Case& c : cases) {
        const std::string world =
            "MenuScreen/Canvas/Boards/BoardSelectWorldMap/Panel/Worlds/World" + std::to_string(c.world);
        SCOPED_TRACE("world " + std::to_string(c.world) + ", current " + std::to_string(c.current) +
                     ", stars per stage " + std::to_string(c.normalStarsEach));
        for (int stage = 1; stage < c.current; ++stage)
            GameDatas::SetStarsStage(stage, GameLevel::normal, c.normalStarsEach);
        GameDatas::SetWorldMapIndex(1);
        EventLog::ClearCaptured();
        OpenMenu(c.current);
        CloseAllBoards();
        OpenBoard("BoardSelectWorldMap");
        auto* item = driver.FindComponent<SelectWorldItem>(world);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->stageRequire, (c.world - 1) * 20 + 1);
        const int stars = GameDatas::GetStars();
        EXPECT_EQ(item->starRequireText.Get()->text,
                  std::to_string(stars) + "/" + std::to_string(item->starRequire) + " " + TextIcon::star);
        EXPECT_EQ(Shown(world + "/Select"), c.selectShown);
        EXPECT_EQ(Shown(world + "/RequireStar"), !c.selectShown);
        EXPECT_FLOAT_EQ(item->buttonSelectUI.Get()->GetFloat("_EffectAmount"), c.open ? 0 : 1);
        item->Select();
        driver.Step();
        if (c.open) {
            EXPECT_EQ(GameDatas::WorldMapIndex(), c.world);
            EXPECT_TRUE(driver.RunUntil([&c] {
                const StageSelectTable* t = StageSelectTable::Instance();
                return t && t->shownWorld() == c.world;
            }));
        } else {
            EXPECT_EQ(GameDatas::WorldMapIndex(), 1);
            EXPECT_EQ(NoticeKeys(), std::vector<std::string>{"notice_requireCompleteStage"});
        }
    }
}

} // namespace
} // namespace lw
