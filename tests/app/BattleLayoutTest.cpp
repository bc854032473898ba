// What a player sees of every map of the shipped pack, in the real battle
// scene run headless at 16:9 and 4:3: each tower point can be tapped, at the
// opening view or once the camera is panned as far as the map allows towards
// it, the point lies under no part of the HUD (counters, hero portraits,
// item bar, buttons, the wave-call indicators), and every button of the ring
// it opens lies on screen and takes its tap; no shown button of either ring
// lies over a part of the HUD in either view; the information panel of a
// ring's button lies on screen and covers none of its ring; the wave-call
// indicators keep off the counters, the item bar, the hero slots and the
// HUD's buttons; and the battle's end
// closes the rings and panels.
#include "allies/AllyComponents.h"
#include "app/HudCovers.h"
#include "app/MapDraw.h"
#include "battle/BattleComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectManager.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "enemies/EnemyComponents.h"
#include "enemies/bosses/EyestoneHead.h"
#include "enemies/bosses/Ghidorad2.h"
#include "enemies/bosses/MachineOctopus.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/render/WorldView.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GameScenes.h"
#include "shell/camera/Camera_Movement.h"
#include "towers/MoveSoldierUpgraderItem.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerComponents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerUpgraderTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lw::test {
namespace {

using Aspect = MapDraw::Aspect;
constexpr const Aspect* kAspects = MapDraw::kAspects;

struct MapCase {
    std::string name;
    GameMode mode;
    int stage;
};

// Every map of the loaded pack: the normal stages, and each tournament map
// in both modes fought on it.
std::vector<MapCase> PackMaps() {
    std::vector<MapCase> maps;
    for (const MapDatabase& m : ResourcesData::GetMapDatabases())
        maps.push_back({"stage " + std::to_string(m.stage), GameMode::normal, m.stage});
    for (const MapDatabase& m : ResourcesData::GetMapTournamentDatabases()) {
        maps.push_back({"tournament " + std::to_string(m.stage), GameMode::tournament, m.stage});
        maps.push_back({"arena " + std::to_string(m.stage), GameMode::arena, m.stage});
    }
    return maps;
}

// The parts of the HUD every battle shows, which the wave-call indicators
// must leave uncovered with the rest of the fixed HUD (see HudCovers): the
// counters at the top and the hero slots down the left side. Listed so that
// a renamed part fails the walk instead of dropping out of it.
const char* const kKeepClear[] = {"GamePlay/HUD/Widgets/Lives", "GamePlay/HUD/Widgets/Gold",
                                  "GamePlay/HUD/Widgets/WaveCounter", "GamePlay/HUD/Widgets/Stage",
                                  "GamePlay/HUD/HeroHud"};

// The walks over every map are shared out into this many tests.
constexpr int kLayoutShards = 12;

class BattleLayout : public ::testing::Test {
protected:
    void SetUp() override {
        m_screen = {Screen::width(), Screen::height()};
        ASSERT_TRUE(ResourcesData::Load().empty());
    }
    void TearDown() override {
        Screen::SetSize(m_screen.first, m_screen.second);
        GameSetup::gameMode = GameMode::normal;
        GameSetup::stageSelect = 14;
    }

    // The battle of `map` on a screen of `aspect`, with the opening camera
    // move done; false when the scene did not come up.
    bool Open(TestDriver& driver, const MapCase& map, const Aspect& aspect) {
        Screen::SetSize(aspect.width, aspect.height);
        // Nothing of the last battle's engine may answer this one's events.
        EventDispatcher::Clear();
        TargetManager::Clear();
        RegisterGameScenes();
        RegisterBattleComponents();
        RegisterTowerComponents();
        RegisterEnemyComponents();
        RegisterAllyComponents();
        BattleScene::Register();
        // A full lineup, so that every button of the build ring shows.
        GameDatas::SetTowersUsed({TowerID::trooper, TowerID::archer, TowerID::wizard, TowerID::turret});
        GameSetup::gameMode = map.mode;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::stageSelect = map.stage;
        driver.LoadScene(BattleScene::kSceneName);
        const bool opened = driver.RunUntil(
            [&driver] {
                Camera_ViewStart* start = Camera_ViewStart::Instance();
                // The loading overlay swallows taps until it lifts.
                GameObject* cover = driver.Find("LoadingOverlay/Canvas/Cover");
                return start && start->complete && Camera_Movement::Instance() &&
                       !(cover && cover->activeInHierarchy());
            },
            1200);
        // The heroes walk from the map's edge to their posts first, over the
        // points on their way.
        driver.AdvanceSeconds(15);
        return opened;
    }

    // Runs `body` in a fresh battle of every map at every aspect, but for
    // the maps of mode `skip` (none: every map); with a `shard` of
    // kLayoutShards, only the battles of that share, so that the walk runs
    // in parallel.
    void ForEveryMap(GameMode skip, const std::function<void(TestDriver&)>& body, int shard = -1) {
        const std::vector<MapCase> maps = PackMaps();
        ASSERT_FALSE(maps.empty());
        int k = 0;
        for (const Aspect& aspect : MapDraw::kAspects)
            for (const MapCase& map : maps) {
                if (map.mode == skip)
                    continue;
                if (shard >= 0 && k++ % kLayoutShards != shard)
                    continue;
                SCOPED_TRACE(map.name + " at " + aspect.name);
                TestDriver driver;
                ASSERT_TRUE(Open(driver, map, aspect));
                body(driver);
            }
    }

    std::pair<int, int> m_screen;
};

// Why a tap on `o` at its screen point would not reach it, or empty.
std::string Unreachable(TestDriver& driver, GameObject* o) {
    Vector2 p;
    if (!driver.ScreenPointOf(o, p))
        return "shows nowhere on screen";
    if (p.x < 0 || p.y < 0 || p.x > float(Screen::width()) || p.y > float(Screen::height()))
        return "is off screen";
    std::vector<RaycastHit> hits;
    EventSystem::RaycastAll(p, hits);
    if (hits.empty())
        return "cannot be hit";
    // Units walk over the points and away again; what covers a point for
    // good is the interface.
    for (const RaycastHit& hit : hits) {
        GameObject* top = hit.object;
        if (top == o || top->IsChildOf(o))
            return {};
        if (top->GetComponent<RectTransform>())
            return "is covered by " + top->Path();
    }
    return "cannot be hit";
}

bool OnScreen(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= float(Screen::width()) && r.y + r.height <= float(Screen::height());
}

Rect ScreenRectOf(GameObject* o) {
    return o->GetComponent<RectTransform>()->ScreenRect();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The HUD part shown over `r` (see HudCovers), or empty: what lies under
// the HUD cannot be tapped, or only by chance.
std::string HudOver(const Rect& r) {
    std::vector<Rect> covers;
    std::vector<std::string_view> names;
    HudCovers::Collect(covers, &names);
    for (size_t i = 0; i < covers.size(); ++i)
        if (Overlap(r, covers[i]))
            return std::string(names[i]);
    return {};
}

// Why a ring button is not wholly on screen and free, or empty.
std::string ButtonFault(TestDriver& driver, GameObject* button) {
    if (std::string why = Unreachable(driver, button); !why.empty())
        return why;
    if (!OnScreen(ScreenRectOf(button)))
        return "reaches past the screen's edge";
    return {};
}

// Why the point cannot be used with the camera where it is, or empty: the
// point is tapped, its build ring must open with every button reachable.
std::string RingFault(TestDriver& driver, TowerPoint* point) {
    if (std::string why = Unreachable(driver, point->gameObject()); !why.empty())
        return "the point " + why;
    Vector2 at;
    if (driver.ScreenPointOf(point->gameObject(), at))
        if (std::string hud = HudOver({at.x, at.y, 0, 0}); !hud.empty())
            return "the point lies under " + hud;
    if (!driver.TapObject(point->gameObject()))
        return "the tap on the point failed";
    TowerBuilderTable* ring = TowerBuilderTable::Instance();
    if (!ring || !TowerBuilderTable::IsSelecting(point))
        return "the tap opened no build ring";
    for (const Handle<TowerBuilderItem>& h : ring->towerBuilderItems())
        if (TowerBuilderItem* item = h.Get())
            if (std::string why = ButtonFault(driver, item->gameObject()); !why.empty())
                return item->gameObject()->name + " " + why;
    return {};
}

// The same for the upgrade ring of the point with an archer on it: each of
// its shown buttons (upgrade, add, sell) reachable.
std::string UpgradeRingFault(TestDriver& driver, TowerPoint* point) {
    if (!driver.TapObject(point->gameObject()) || !TowerUpgraderTable::IsSelecting(point))
        return "the tap opened no upgrade ring";
    std::vector<Button*> buttons;
    driver.Find("GamePlay/Towers/Rings/UpgradeRing")->GetComponentsInChildren(buttons, false);
    for (Button* b : buttons)
        if (b->isActiveAndEnabled())
            if (std::string why = ButtonFault(driver, b->gameObject()); !why.empty())
                return b->gameObject()->name + " " + why;
    return {};
}

// Builds a tower of `kind` (an archer by default) on the point with the gold
// the test gives, and lives so that no leak ends the battle meanwhile; false
// when it could not.
// Taps `o`, waiting up to 10 s for it to be uncovered: in a battle whose
// waves come by themselves (a tournament's) an enemy may stand over a point
// for a while, fighting the soldiers of the barracks just cleared from it.
// What still covers it after that is reported as before.
bool TapOncePassed(TestDriver& driver, GameObject* o) {
    for (int tries = 0; tries < 10; ++tries) {
        if (driver.TapObject(o))
            return true;
        driver.AdvanceSeconds(1);
    }
    return false;
}

bool BuildArcher(TestDriver& driver, TowerPoint* point, TowerID kind = TowerID::archer) {
    GamePlay_Data::SetMoney(100000);
    GamePlay_Data::SetHealthy(1000);
    if (!TowerBuilderTable::IsSelecting(point) && !TapOncePassed(driver, point->gameObject()))
        return false;
    TowerBuilderTable* build = TowerBuilderTable::Instance();
    TowerBuilderItem* archer = build ? build->GetTowerBuilderItem(kind) : nullptr;
    if (!archer || !driver.TapObject(archer->gameObject()) || !driver.TapObject(archer->gameObject()))
        return false;
    return driver.RunUntil([point] { return point->countTowers() > 0 && !point->building(); }, 1200);
}

// Runs `check` on the point, then closes the rings and clears the point.
std::string Tidy(TestDriver& driver, TowerPoint* point, const std::function<std::string()>& check) {
    std::string fault = check();
    TowerBuilderTable::SetTowerPoint(nullptr);
    TowerUpgraderTable::SetTowerPoint(nullptr);
    point->Clear();
    driver.Step();
    return fault;
}

// Both rings of the point: the build ring, then the upgrade ring once an
// archer stands there.
std::string RingsFault(TestDriver& driver, TowerPoint* point) {
    return Tidy(driver, point, [&]() -> std::string {
        if (std::string why = RingFault(driver, point); !why.empty())
            return why;
        if (!BuildArcher(driver, point))
            return "no archer could be built";
        return UpgradeRingFault(driver, point);
    });
}

const char* const kPanels[] = {"GamePlay/Towers/Rings/TowerInformation", "GamePlay/Towers/Rings/TrooperInformation"};

// Why the information panel shown for `button` is misplaced, or empty: it
// must lie on screen and cover none of the shown buttons of `ring`.
std::string PanelFault(TestDriver& driver, GameObject* button, GameObject* ring) {
    GameObject* panel = nullptr;
    for (const char* path : kPanels)
        if (GameObject* o = driver.Find(path); o && o->activeInHierarchy())
            panel = o;
    if (!panel)
        return button->name + " shows no panel";
    const Rect r = ScreenRectOf(panel);
    if (!OnScreen(r))
        return button->name + "'s panel reaches past the screen's edge";
    std::vector<Button*> buttons;
    ring->GetComponentsInChildren(buttons, false);
    for (Button* b : buttons)
        if (b->isActiveAndEnabled() && Overlap(r, ScreenRectOf(b->gameObject())))
            return button->name + "'s panel covers " + b->gameObject()->name;
    return {};
}

// The panels of the build ring's buttons, then of the upgrade ring's first
// button once an archer stands on the point.
std::string PanelsFault(TestDriver& driver, TowerPoint* point) {
    return Tidy(driver, point, [&]() -> std::string {
        GamePlay_Data::SetMoney(100000);
        if (DriveResult tap = driver.TapObject(point->gameObject()); !tap)
            return tap.message;
        TowerBuilderTable* build = TowerBuilderTable::Instance();
        if (!build || !TowerBuilderTable::IsSelecting(point))
            return "the tap opened no build ring";
        GameObject* buildRing = driver.Find("GamePlay/Towers/Rings/BuildRing");
        for (const Handle<TowerBuilderItem>& h : build->towerBuilderItems()) {
            TowerBuilderItem* item = h.Get();
            if (!item || !item->gameObject()->activeInHierarchy())
                continue;
            if (DriveResult tap = driver.TapObject(item->gameObject()); !tap)
                return tap.message;
            if (std::string why = PanelFault(driver, item->gameObject(), buildRing); !why.empty())
                return why;
        }
        if (!BuildArcher(driver, point))
            return "no archer could be built";
        if (!driver.TapObject(point->gameObject()) || !TowerUpgraderTable::IsSelecting(point))
            return "the tap opened no upgrade ring";
        GameObject* upgrade = driver.Find("GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1");
        if (!upgrade)
            return "no upgrade button";
        if (DriveResult tap = driver.TapObject(upgrade); !tap)
            return tap.message;
        return PanelFault(driver, upgrade, driver.Find("GamePlay/Towers/Rings/UpgradeRing"));
    });
}

// Runs `check` on every tower point of the battle: at the opening view, and
// with the camera as near the point as the map's bounds let it go. Where
// `inEveryView` is false the pan is tried only when the opening view fails,
// and a fault in both views fails the test; otherwise a fault in either.
void ForEveryPoint(TestDriver& driver, const std::function<std::string(TestDriver&, TowerPoint*)>& check,
                   bool inEveryView = false) {
    GameObject* points = driver.Find("GamePlay/Towers/TowerPoints");
    ASSERT_NE(points, nullptr);
    ASSERT_FALSE(points->children().empty());
    Camera_Movement* pan = Camera_Movement::Instance();
    const Vector3 opening = pan->transform().position();
    for (GameObject* child : points->children()) {
        TowerPoint* point = child->GetComponent<TowerPoint>();
        if (!point || !child->activeInHierarchy())
            continue;
        pan->transform().SetPosition(opening);
        driver.Step();
        std::string atOpening = check(driver, point);
        if (inEveryView)
            EXPECT_TRUE(atOpening.empty()) << child->name << " at the opening view: " << atOpening;
        else if (atOpening.empty())
            continue;
        Vector3 at = child->transform().position();
        pan->transform().SetPosition(pan->GetPosInMap({at.x, at.y, opening.z}));
        driver.Step();
        std::string panned = check(driver, point);
        if (inEveryView)
            EXPECT_TRUE(panned.empty()) << child->name << " panned to it: " << panned;
        else
            EXPECT_TRUE(panned.empty()) << child->name << ": at the opening view " << atOpening << "; panned to it "
                                        << panned;
    }
}

// The first shown button of the ring at `ringPath` (the rally-flag button
// among them) that lies over a part of the HUD, and that part, or empty.
std::string ButtonOverHud(TestDriver& driver, const char* ringPath) {
    std::vector<GameObject*> shown;
    std::vector<Button*> buttons;
    driver.Find(ringPath)->GetComponentsInChildren(buttons, false);
    for (Button* b : buttons)
        if (b->isActiveAndEnabled())
            shown.push_back(b->gameObject());
    std::vector<MoveSoldierUpgraderItem*> flags;
    driver.Find(ringPath)->GetComponentsInChildren(flags, false);
    for (MoveSoldierUpgraderItem* f : flags)
        if (f->isActiveAndEnabled())
            shown.push_back(f->gameObject());
    for (GameObject* o : shown)
        if (std::string hud = HudOver(ScreenRectOf(o)); !hud.empty())
            return o->name + " lies over " + hud;
    return {};
}

// Both rings opened on the point with the camera where it is (the point's
// own reach is the walk above's), the upgrade ring once an archer stands
// there and once a barracks does: no shown button over the HUD.
std::string RingsOverHud(TestDriver& driver, TowerPoint* point) {
    struct Ring {
        const char* name;
        const char* path;
        void (*open)(TowerPoint*);
        bool (*selecting)(const TowerPoint*);
        TowerID on;
    };
    const Ring rings[] = {{"build ring", "GamePlay/Towers/Rings/BuildRing", TowerBuilderTable::SetTowerPoint,
                           TowerBuilderTable::IsSelecting, TowerID::none},
                          {"upgrade ring", "GamePlay/Towers/Rings/UpgradeRing", TowerUpgraderTable::SetTowerPoint,
                           TowerUpgraderTable::IsSelecting, TowerID::archer},
                          {"barracks' upgrade ring", "GamePlay/Towers/Rings/UpgradeRing",
                           TowerUpgraderTable::SetTowerPoint, TowerUpgraderTable::IsSelecting, TowerID::trooper}};
    return Tidy(driver, point, [&]() -> std::string {
        for (const Ring& ring : rings) {
            if (ring.on != TowerID::none) {
                TowerUpgraderTable::SetTowerPoint(nullptr);
                point->Clear();
                driver.Step();
                if (!BuildArcher(driver, point, ring.on))
                    return std::string("no tower could be built for the ") + ring.name;
            }
            if (ring.on == TowerID::trooper)
                driver.AdvanceSeconds(2); // the squad walks out, and the flag button shows for it
            ring.open(point);
            driver.Step();
            if (!ring.selecting(point))
                return std::string("no ") + ring.name + " opened";
            if (GameObject* flag = driver.Find("GamePlay/Towers/Rings/UpgradeRing/Ring/ControlSoldier");
                ring.on == TowerID::trooper && !(flag && flag->activeInHierarchy()))
                return ring.name + std::string(" shows no flag button");
            if (std::string why = ButtonOverHud(driver, ring.path); !why.empty())
                return ring.name + (": " + why);
        }
        return {};
    });
}

// One share of the battles of every map at every aspect.
class BattleLayoutWalk : public BattleLayout, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Shares, BattleLayoutWalk, ::testing::Range(0, kLayoutShards));

TEST_P(BattleLayoutWalk, EveryTowerPointAndItsRingsCanBeReachedOnEveryMap) {
    ForEveryMap(
        GameMode::none, [](TestDriver& driver) { ForEveryPoint(driver, RingsFault); }, GetParam());
}

// Unlike reaching a point, which may take a pan, a ring over the HUD is a
// fault in any view it opens in: the opening view and the pan to its point.
TEST_P(BattleLayoutWalk, NoRingButtonLiesOverTheHudOnEveryMap) {
    ForEveryMap(
        GameMode::none, [](TestDriver& driver) { ForEveryPoint(driver, RingsOverHud, true); }, GetParam());
}

TEST_P(BattleLayoutWalk, InformationPanelsStayOnScreenAndOffTheirRingOnEveryMap) {
    ForEveryMap(
        GameMode::none, [](TestDriver& driver) { ForEveryPoint(driver, PanelsFault); }, GetParam());
}

// Why the wave-call indicators now shown are misplaced, or empty: each lies
// on screen and over no fixed part of the HUD (the counters, the hero slots,
// the item bar when it shows, the HUD's buttons). An indicator is named by
// the start of its road (map units).
std::string IndicatorsFault(DirectManager& manager) {
    std::vector<Rect> covers;
    std::vector<std::string_view> names;
    HudCovers::CollectFixed(covers, &names);
    if (manager.directObjs.empty())
        return "no indicator shows";
    for (const Handle<Direct>& h : manager.directObjs) {
        Direct* d = h.Get();
        if (!d || d->points.empty())
            return "an indicator has no road";
        const Vector3 from = d->points.front();
        char road[64];
        std::snprintf(road, sizeof road, "the wave call of the road from (%.1f, %.1f)", from.x, from.y);
        // The indicator's body and, when shown, its arrow's head.
        std::vector<GameObject*> parts{d->gameObject()};
        if (GameObject* arrow = d->directionObj.Get(); arrow && arrow->activeInHierarchy())
            parts.push_back(arrow->children().front());
        for (GameObject* part : parts) {
            const std::string what = std::string(road) + (part == d->gameObject() ? "" : "'s arrow");
            const Rect r = ScreenRectOf(part);
            if (!OnScreen(r))
                return what + " reaches past the screen's edge";
            for (size_t i = 0; i < covers.size(); ++i)
                if (Overlap(r, covers[i]))
                    return what + " covers " + std::string(names[i]);
        }
    }
    return {};
}

// The tournament's waves come by themselves, with no indicators. The first
// wave's indicators as the battle shows them, then those of every set of
// the map's roads a wave may come on (each road alone, each pair, ... all of
// them), as the indicators of one wave stack along the screen's edges.
TEST_P(BattleLayoutWalk, WaveIndicatorsKeepOffTheCountersItemBarAndHeroSlotsOnEveryMap) {
    ForEveryMap(
        GameMode::tournament,
        [](TestDriver& driver) {
            ASSERT_TRUE(driver.RunUntil([] { return DirectManager::IsAction(); }, 600));
            driver.Step();
            for (const char* path : kKeepClear) {
                GameObject* kept = driver.Find(path);
                ASSERT_TRUE(kept && kept->activeInHierarchy()) << path << " is not shown";
            }
            DirectManager* manager = DirectManager::Instance();
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(IndicatorsFault(*manager), "") << "the first wave";
            std::vector<DirectData> roads;
            for (MovementType type : {MovementType::road, MovementType::air, MovementType::sea})
                for (const Lane* lane : Map::GetRoads(type))
                    roads.push_back({type, *lane, {}});
            ASSERT_LE(roads.size(), 8u) << "too many roads to try every set";
            std::vector<DirectData> wave;
            for (unsigned set = 1; set < (1u << roads.size()); ++set) {
                wave.clear();
                for (size_t i = 0; i < roads.size(); ++i)
                    if (set & (1u << i))
                        wave.push_back(roads[i]);
                manager->CallDirect(wave, false);
                driver.Step();
                EXPECT_EQ(IndicatorsFault(*manager), "") << "a wave on " << wave.size() << " roads";
            }
        },
        GetParam());
}

// Whether the battle holds a boss that runs the kill-the-boss deadline.
bool HasDeadlineBoss() {
    Engine* engine = Engine::Current();
    return engine && (engine->FindObjectOfType<EyestoneHead>() || engine->FindObjectOfType<MachineOctopus>() ||
                      engine->FindObjectOfType<Ghidorad2>());
}

// The kill-the-boss notice and the deadline's timer show over whatever the
// opening view has there; on a stage whose boss runs the deadline neither
// may hide a tower point or the tower on it (a tower stands up to 1.6 map
// units above its point and 0.7 to each side), cover a fixed part of the
// HUD or the unit information panel, or reach past the screen's edge.
TEST_P(BattleLayoutWalk, TheBossNoticeAndTimerHideNoTowerOnEveryMap) {
    ForEveryMap(
        GameMode::tournament,
        [](TestDriver& driver) {
            if (GameSetup::gameMode != GameMode::normal || !HasDeadlineBoss())
                return;
            const char* const shown[] = {"GamePlay/HUD/NotifyKillBoss", "GamePlay/HUD/Widgets/Timer"};
            std::vector<Rect> covers;
            for (const char* path : shown) {
                GameObject* o = driver.Find(path);
                ASSERT_NE(o, nullptr) << path;
                o->SetActive(true);
            }
            driver.Step();
            for (const char* path : shown)
                covers.push_back(ScreenRectOf(driver.Find(path)));
            std::vector<Rect> hud;
            std::vector<std::string_view> hudNames;
            HudCovers::CollectFixed(hud, &hudNames);
            hud.push_back(ScreenRectOf(driver.Find("GamePlay/HUD/Widgets/CharacterInformation")));
            hudNames.push_back("CharacterInformation");
            for (size_t i = 0; i < covers.size(); ++i) {
                EXPECT_TRUE(OnScreen(covers[i])) << shown[i] << " reaches past the screen's edge";
                for (size_t k = 0; k < hud.size(); ++k)
                    EXPECT_FALSE(Overlap(covers[i], hud[k])) << shown[i] << " covers " << hudNames[k];
            }
            WorldView view;
            ASSERT_TRUE(WorldView::For("main", view));
            for (GameObject* child : driver.Find("GamePlay/Towers/TowerPoints")->children()) {
                if (!child->activeInHierarchy())
                    continue;
                const Vector3 at = child->transform().position();
                const Vector2 low = view.ToScreen({at.x - 0.7f, at.y - 0.3f, at.z});
                const Vector2 high = view.ToScreen({at.x + 0.7f, at.y + 1.6f, at.z});
                const Rect tower{low.x, low.y, high.x - low.x, high.y - low.y};
                for (size_t i = 0; i < covers.size(); ++i)
                    EXPECT_FALSE(Overlap(tower, covers[i])) << shown[i] << " hides " << child->name;
            }
        },
        GetParam());
}

// The alpha the canvas groups above `o` leave it drawn with.
float GroupAlpha(GameObject* o) {
    float alpha = 1;
    for (; o; o = o->parent())
        if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled())
            alpha *= g->alpha;
    return alpha;
}

// Whether a tap at the indicator's screen point would reach it.
bool TakesTaps(TestDriver& driver, Direct* d) {
    Vector2 p;
    if (!driver.ScreenPointOf(d->gameObject(), p))
        return false;
    std::vector<RaycastHit> hits;
    EventSystem::RaycastAll(p, hits);
    return !hits.empty() && (hits.front().object == d->gameObject() || hits.front().object->IsChildOf(d->gameObject()));
}

// While either ring is open the wave-call indicators are neither drawn nor
// tapped (a tap meant for a ring button would call the wave); their
// countdown runs on, and they come back when the ring closes, also for the
// indicators of a wave announced while the ring was open.
TEST_F(BattleLayout, AnOpenRingHidesTheWaveCalls) {
    struct Case {
        const char* name;
        bool upgrade;
    };
    const Case cases[] = {{"build ring", false}, {"upgrade ring", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        ASSERT_TRUE(Open(driver, PackMaps().front(), kAspects[0]));
        ASSERT_TRUE(driver.RunUntil([] { return DirectManager::IsAction(); }, 600));
        driver.Step();
        DirectManager* manager = DirectManager::Instance();
        ASSERT_FALSE(manager->directObjs.empty());
        Direct* d = manager->directObjs.front().Get();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(TakesTaps(driver, d));
        EXPECT_EQ(GroupAlpha(d->gameObject()), 1.0f);

        TowerPoint* point = driver.FindComponent<TowerPoint>("GamePlay/Towers/TowerPoints/TowerPoint (4)");
        ASSERT_NE(point, nullptr);
        if (c.upgrade) {
            ASSERT_TRUE(BuildArcher(driver, point));
            ASSERT_TRUE(DirectManager::IsAction());
            d = manager->directObjs.front().Get();
            ASSERT_NE(d, nullptr);
        }
        ASSERT_TRUE(driver.TapObject(point->gameObject()));
        ASSERT_TRUE(c.upgrade ? TowerUpgraderTable::IsSelecting(point) : TowerBuilderTable::IsSelecting(point));
        const float progress = d->progress;
        const int wave = GamePlay_Data::WaveCurrent();
        EXPECT_EQ(GroupAlpha(d->gameObject()), 0.0f);
        EXPECT_FALSE(TakesTaps(driver, d));
        EXPECT_EQ(HudOver({0, 0, float(Screen::width()), float(Screen::height())}).find("wave call"),
                  std::string::npos);
        driver.AdvanceSeconds(2);
        EXPECT_LT(d->progress, progress) << "the countdown stopped";

        // A tap where the indicator is closes the ring and calls nothing.
        Vector2 at;
        ASSERT_TRUE(driver.ScreenPointOf(d->gameObject(), at));
        driver.TapScreen(at);
        driver.Step();
        EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
        EXPECT_FALSE(TowerUpgraderTable::Instance()->opening());
        EXPECT_EQ(GamePlay_Data::WaveCurrent(), wave);
        EXPECT_EQ(GroupAlpha(d->gameObject()), 1.0f);
        EXPECT_TRUE(TakesTaps(driver, d));

        // A wave announced while the ring is open shows its indicators once it closes.
        ASSERT_TRUE(driver.TapObject(point->gameObject()));
        ASSERT_TRUE(TowerBuilderTable::Instance()->opening() || TowerUpgraderTable::Instance()->opening());
        const DirectData road{MovementType::road, d->points, {}};
        manager->CallDirect({&road, 1}, false);
        driver.Step();
        ASSERT_EQ(manager->directObjs.size(), 1u);
        Direct* next = manager->directObjs.front().Get();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(GroupAlpha(next->gameObject()), 0.0f);
        EXPECT_FALSE(TakesTaps(driver, next));
        TowerBuilderTable::SetTowerPoint(nullptr);
        TowerUpgraderTable::SetTowerPoint(nullptr);
        EXPECT_EQ(GroupAlpha(next->gameObject()), 1.0f);
    }
}

// The counters' longest texts fit on one line inside their boxes.
TEST_F(BattleLayout, TheCountersTextsFitTheirBoxes) {
    TestDriver driver;
    ASSERT_TRUE(Open(driver, PackMaps().front(), kAspects[0]));
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {{"GamePlay/HUD/Widgets/WaveCounter/Text", "Last wave"},
                          {"GamePlay/HUD/Widgets/WaveCounter/Text", "88/88"},
                          {"GamePlay/HUD/Widgets/Lives/Text", "88"},
                          {"GamePlay/HUD/Widgets/Gold/Text", "88888"},
                          {"GamePlay/HUD/Widgets/Stage/Text", "88"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " \"" + c.text + "\"");
        Text* text = driver.FindComponent<Text>(c.path);
        ASSERT_NE(text, nullptr);
        text->text = c.text;
        EXPECT_LE(text->preferredWidth(), text->gameObject()->GetComponent<RectTransform>()->rect().width);
    }
}

// The battle's end closes whichever ring is open, with its panel and its
// tutorial lock, and no ring opens afterwards, before or under the end board.
TEST_F(BattleLayout, TheBattlesEndClosesTheRingAndItsPanel) {
    struct Case {
        const char* name;
        bool upgrade;
        bool locked;
    };
    const Case cases[] = {
        {"build ring", false, false}, {"upgrade ring", true, false}, {"locked build ring", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        ASSERT_TRUE(Open(driver, PackMaps().front(), kAspects[0]));
        GamePlay_Data::SetMoney(100000);
        TowerPoint* point = driver.FindComponent<TowerPoint>("GamePlay/Towers/TowerPoints/TowerPoint (4)");
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(driver.TapObject(point->gameObject()));
        TowerBuilderTable* build = TowerBuilderTable::Instance();
        ASSERT_NE(build, nullptr);
        GameObject* archer = build->GetTowerBuilderItem(TowerID::archer)->gameObject();
        ASSERT_TRUE(driver.TapObject(archer));
        if (c.upgrade) {
            ASSERT_TRUE(driver.TapObject(archer));
            ASSERT_TRUE(driver.RunUntil([point] { return point->countTowers() > 0 && !point->building(); }, 1200));
            ASSERT_TRUE(driver.TapObject(point->gameObject()));
            ASSERT_TRUE(driver.Tap("GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1"));
        }
        if (c.locked)
            build->lockPoint = build->lockItem = true;
        GameObject* panel = driver.Find(kPanels[0]);
        ASSERT_TRUE(panel && panel->activeInHierarchy());

        GamePlay_Controller::Instance()->CallEndGame(false);
        driver.Step();
        EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
        EXPECT_FALSE(TowerUpgraderTable::Instance()->opening());
        EXPECT_FALSE(panel->activeInHierarchy());

        // A tap on the point while the end plays opens nothing.
        Vector2 at;
        ASSERT_TRUE(driver.ScreenPointOf(point->gameObject(), at));
        driver.TapScreen(at);
        EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
        ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Controller::EndSequenceDone(); }, 1200));
        EXPECT_TRUE(driver.Find("GamePlay/HUD/Boards/BoardDefeat")->activeInHierarchy());
        EXPECT_FALSE(driver.Find("GamePlay/Towers/Rings/BuildRing/Ring")->activeInHierarchy());
        EXPECT_FALSE(driver.Find("GamePlay/Towers/Rings/UpgradeRing/Ring")->activeInHierarchy());
        EXPECT_FALSE(panel->activeInHierarchy());
    }
}

} // namespace
} // namespace lw::test
