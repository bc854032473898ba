/*
 * Draws one stage's map as a PNG by opening the stage's battle headless and laying a diagram over
 * the whole screen. The run parses the command line, loads the content and ticks the battle to its
 * opening view. It then gathers roads, lanes, HUD covers and walkable outlines into one scene
 * record, which an overlay draws during a single extra tick before the screenshot is saved. The
 * order matters: the content comes before the stage lookup, the screen size and renderer before
 * the engine, and the open battle before anything is gathered from it. Positions stay in field
 * units until the overlay turns them into pixels.
 */
#include "app/MapDraw.h"

#include "allies/AllyComponents.h"
#include "app/HudCovers.h"
#include "battle/BattleComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/DirectManager.h"
#include "battle/map/Map.h"
#include "data/GameSetup.h"
#include "data/NumberText.h"
#include "data/ResourcesData.h"
#include "enemies/EnemyComponents.h"
#include "gimmicks/GimmickComponents.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/Http.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "shell/GameScenes.h"
#include "towers/TowerComponents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace lw {
namespace {

// A fixed step makes the frame limit a limit on battle time: 1800 frames of 1/60 s are 30 seconds.
constexpr float kMapDrawStep = 1.0f / 60.0f;
constexpr float kMapDrawPi = 3.14159265f;
// Frames the battle may take to reach its opening view and show its first
// indicators; more means it is stuck.
constexpr int kMapDrawMaxFrames = 1800;
constexpr const char* kMapDrawUsage = "usage: lanewarden map-draw STAGE [--tournament] [--aspect 16:9|4:3] OUT.png\n";

// For a command line that cannot be understood: the message with the usage text, and exit code 2.
int MapDrawUsage(const std::string& message) {
    std::fprintf(stderr, "lanewarden: map-draw: %s\n%s", message.c_str(), kMapDrawUsage);
    return 2;
}

// For a run that fails after its command line was accepted: exit code 1, without the usage text.
int MapDrawFail(const std::string& message) {
    std::fprintf(stderr, "lanewarden: map-draw: %s\n", message.c_str());
    return 1;
}

// The defaults stand for options not given. Stage 0 is only a placeholder, since the parser
// accepts 1 and up.
struct MapDrawRequest {
    int stage = 0;
    bool tournament = false;
    MapDraw::Aspect aspect = MapDraw::kAspects[0];
    std::string out;
};

// The command line, or the message of what is wrong with it.
std::optional<MapDrawRequest> ParseMapDraw(const std::vector<std::string>& args, std::string& error) {
    MapDrawRequest r;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--tournament") {
            r.tournament = true;
        } else if (args[i] == "--aspect") {
            // The value is the next word, so the option cannot come last. Reading it moves i on,
            // which keeps the value out of the positional words.
            if (i + 1 >= args.size()) {
                error = "--aspect needs 16:9 or 4:3";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            const MapDraw::Aspect* found = nullptr;
            for (const MapDraw::Aspect& a : MapDraw::kAspects)
                if (v == a.name)
                    found = &a;
            if (!found) {
                error = "--aspect is 16:9 or 4:3, not '" + v + "'";
                return std::nullopt;
            }
            r.aspect = *found;
        } else if (args[i].rfind("--", 0) == 0) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. A word with one dash, such as -1, counts as positional and is refused below as
            // a stage under 1.
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        } else {
            words.push_back(args[i]);
        }
    }
    // Options may stand before, between or after these two words; only the order of the two
    // counts, stage first.
    if (words.size() != 2) {
        error = "needs a stage number and the PNG to write";
        return std::nullopt;
    }
    const std::string& s = words[0];
    // The whole word must be the number: "12x" reads as 12 but stops at the x and is refused. A
    // number too large for an int comes back as an error in ec.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), r.stage);
    if (ec != std::errc() || end != s.data() + s.size() || r.stage < 1) {
        error = "the stage is a number from 1, not '" + s + "'";
        return std::nullopt;
    }
    r.out = words[1];
    return r;
}

// A rectangle of the battle field (world units).
struct FieldBox {
    // min is the lower corner on both axes; FillBox takes the width and height as max less min.
    Vector2 min, max;
};

// What the picture shows, gathered from the content and the opened battle.
struct MapDrawScene {
    // Not owned. It must be set before the lanes are collected or the overlay draws, as both use
    // it without a check.
    const MapDatabase* map = nullptr;
    bool tournament = false;
    std::vector<std::vector<Lane>> roadLanes; // per road of map->geometry.roads, the battle's lanes
    float reach = 0;
    FieldBox openingView;
    std::vector<std::pair<std::string, FieldBox>> covers;
    // All in field coordinates. All three stay empty when the battle has no walkable area, and the
    // legend then says so.
    std::vector<std::vector<Vector2>> walkable, holes, obstacles;
};

// Converts two opposite corners and sorts each axis, so min and max come out right whichever way
// the camera maps them. The result holds for the camera's view at the time of the call.
FieldBox ScreenToField(const Camera& camera, const Rect& r) {
    const Vector3 a = camera.ScreenToWorldPoint({r.x, r.y});
    const Vector3 b = camera.ScreenToWorldPoint({r.x + r.width, r.y + r.height});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The longest reach a tower has at level 1 in this pack.
float LongestFirstReach() {
    float reach = 0;
    // A tower without levels, or whose first level is not AttackData, is passed over. The extent
    // counts too: a range of 3 with an extent of 0.5 reaches 3.5. With no attacking tower the
    // result is 0.
    for (const auto& tower : ResourcesData::GetTowerDatabases())
        if (!tower->dataNormals.empty())
            if (const auto* data = dynamic_cast<const AttackData*>(tower->dataNormals.front().get()))
                reach = std::max(reach, data->range + data->rangeExtent);
    return reach;
}

// The battle's lanes, matched to the content's roads: the roads of one way
// and movement type are numbered in the order listed (MapGeometry.h).
void CollectLanes(MapDrawScene& scene) {
    const MapGeometry& g = scene.map->geometry;
    for (const RoadDefinition& road : g.roads) {
        // Counts the earlier roads of the same way and type. If one way lists a road of type A,
        // one of type B and another of type A, their indices are 0, 0 and 1.
        int index = 0;
        for (const RoadDefinition& other : g.roads) {
            // Compares addresses, not contents, so two roads with equal values still get different
            // numbers.
            if (&other == &road)
                break;
            if (other.wayType == road.wayType && other.type == road.type)
                ++index;
        }
        const std::vector<Road>* ways = Map::GetWays(road.wayType, road.type);
        // A road the battle has no lanes for still adds an empty entry, because DrawRoads looks
        // lanes up by the road's own index.
        scene.roadLanes.push_back(ways && index < int(ways->size()) ? (*ways)[size_t(index)] : std::vector<Lane>{});
    }
}

void CollectCovers(MapDrawScene& scene, const Camera& camera) {
    std::vector<Rect> rects;
    std::vector<std::string_view> names;
    // The two lists run in step: names[i] belongs to rects[i].
    HudCovers::Collect(rects, &names);
    for (size_t i = 0; i < rects.size(); ++i) {
        std::string name(names[i]);
        // Drops the six letters of the prefix to shorten the label: "ButtonPause" is shown as
        // "Pause".
        if (name.rfind("Button", 0) == 0)
            name = name.substr(6);
        scene.covers.emplace_back(name, ScreenToField(camera, rects[i]));
    }
}

void CollectWalkable(MapDrawScene& scene) {
    NavMeshArea* area = NavMeshArea::Current();
    if (!area)
        return;
    // The area's outlines and holes are relative to its position, so it is added to each point;
    // the obstacles give their outlines in world units already.
    const Vector2 at = area->transform().position().XY();
    // Takes the polygon by value, so the area's own outlines are not changed.
    auto moved = [at](std::vector<Vector2> polygon) {
        for (Vector2& p : polygon)
            p = p + at;
        return polygon;
    };
    for (const auto& outline : area->outlines)
        scene.walkable.push_back(moved(outline));
    for (const auto& hole : area->holes)
        scene.holes.push_back(moved(hole));
    for (const NavMeshObstacle* obstacle : NavMeshObstacle::Enabled())
        scene.obstacles.push_back(obstacle->worldOutline());
}

// Draws the gathered scene over the whole screen, above the battle and its HUD.
class MapDrawOverlay final : public IDrawSource {
public:
    explicit MapDrawOverlay(const MapDrawScene& scene) : m_scene(scene) {
        // Screen must have its final size by now. The smaller of the two ratios is used so that
        // the field fits both ways; m_scale is then pixels per field unit.
        const float w = float(Screen::width()), h = float(Screen::height());
        // The field with a margin of half a unit all round.
        m_scale = std::min(w / (2 * MapGeometry::kFieldHalfWidth + 1), h / (2 * MapGeometry::kFieldHalfHeight + 1));
        m_center = {w / 2, h / 2};
    }

    void Draw() override {
        const MapGeometry& g = m_scene.map->geometry;
        // Every shape takes the next order number, so what is called later lies on top. The
        // counters and the label list start afresh here, so drawing again gives the same picture.
        m_order = kOrder;
        m_labelOrder = kOrder;
        m_labels.clear();
        Fill({0, 0, float(Screen::width()), float(Screen::height())}, {0.12f, 0.13f, 0.12f, 1});
        FillBox({{-MapGeometry::kFieldHalfWidth, -MapGeometry::kFieldHalfHeight},
                 {MapGeometry::kFieldHalfWidth, MapGeometry::kFieldHalfHeight}},
                {0.22f, 0.3f, 0.2f, 1});
        for (const auto& outline : m_scene.walkable)
            Polyline(outline, 2, {0.6f, 0.8f, 0.5f, 1}, true);
        for (const auto& hole : m_scene.holes)
            Polyline(hole, 2, {0.8f, 0.5f, 0.3f, 1}, true);
        for (const auto& obstacle : m_scene.obstacles)
            Polyline(obstacle, 2, {0.75f, 0.35f, 0.75f, 1}, true);
        DrawRoads(g);
        // Over the roads: where a road from the sea meets the shore shows.
        for (const auto& coastline : g.coastlines)
            Polyline(coastline, 4, kCoastlineColor, false);
        for (const TowerPointDefinition& point : g.towerPoints)
            DrawTowerPoint(point);
        for (const Vector2& p : g.heroPoints)
            Diamond(p, 0.25f, {0.4f, 0.7f, 1, 1});
        Diamond(g.heroStartPoint, 0.3f, {0.2f, 0.4f, 1, 1});
        Label(g.heroStartPoint + Vector2{0, -0.45f}, "hero start", 12, {0.6f, 0.75f, 1, 1});
        // The extents are half sizes: centre less extents is one corner, centre plus extents the
        // opposite one.
        Outline({g.boundsCenter - g.boundsExtents, g.boundsCenter + g.boundsExtents}, 1, {0.7f, 0.7f, 0.7f, 1});
        DrawSafeFrame();
        DrawLegend();
    }

private:
    static constexpr int kOrder = 30000;
    static constexpr Color kCoastlineColor{0.2f, 0.85f, 1, 1};

    // The field's origin falls on the middle of the screen and neither axis is flipped. On a 1280
    // by 720 screen at 40 pixels a unit, (2, 1) lands on (720, 400).
    Vector2 ToScreen(Vector2 p) const { return m_center + p * m_scale; }

    // Shares its order counter with Polyline, so fills and lines stack in the order they are
    // called.
    void Fill(const Rect& r, Color c) { Graphics::FillRect({r, c, 1, 100, m_order++, 0, {0, 0, -1, -1}}); }
    void FillBox(const FieldBox& b, Color c) {
        const Vector2 a = ToScreen(b.min), z = ToScreen(b.max);
        Fill({a.x, a.y, z.x - a.x, z.y - a.y}, c);
    }
    void Polyline(const std::vector<Vector2>& field, float width, Color c, bool loop) {
        // The buffer is reused by each call, so the pointer given to the line below is good only
        // until the next Polyline.
        m_points.clear();
        for (const Vector2& p : field)
            m_points.push_back(ToScreen(p));
        LineDraw d;
        d.points = m_points.data();
        d.count = m_points.size();
        // The width is in pixels while the points are in field units; a caller that wants a width
        // in field units multiplies by m_scale first.
        d.width = width;
        d.color = c;
        d.loop = loop;
        d.pass = 1;
        d.layer = 100;
        d.order = m_order++;
        Graphics::Line(d);
    }
    void Outline(const FieldBox& b, float width, Color c) {
        // The corners go round the box in turn, and the closing loop adds the fourth side.
        Polyline({b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}}, width, c, true);
    }
    void Ellipse(Vector2 centre, float rx, float ry, float width, Color c) {
        std::vector<Vector2> points;
        // 48 points, 7.5 degrees apart. The last stops one step short of the full turn, and the
        // loop closes the gap.
        for (int i = 0; i < 48; ++i) {
            const float t = float(i) * 2 * kMapDrawPi / 48;
            points.push_back(centre + Vector2{rx * std::cos(t), ry * std::sin(t)});
        }
        Polyline(points, width, c, true);
    }
    void Diamond(Vector2 p, float r, Color c) {
        Polyline({p + Vector2{0, r}, p + Vector2{r, 0}, p + Vector2{0, -r}, p + Vector2{-r, 0}}, 3, c, true);
    }
    // A text centred on a field point; a label that would land on an earlier
    // one (two roads ending together) moves down below it.
    void Label(Vector2 field, const std::string& text, float size, Color c) {
        // After a move the index wraps round to 0 on the next ++i, so the new place is checked
        // against all earlier labels again. Three labels asked for at y 3 end at 3, 2.55 and 2.1.
        // The search ends because each move goes down and the list is finite.
        for (size_t i = 0; i < m_labels.size(); ++i)
            if (Vector2::Distance(m_labels[i], field) < 0.4f) {
                field.y -= 0.45f;
                i = size_t(-1);
            }
        m_labels.push_back(field);
        const Vector2 p = ToScreen(field);
        // On a dark backing above every line, and kept on the picture: the
        // label of a point at the field's edge moves in.
        const Vector2 extent = Graphics::MeasureText(text, size, 0, false);
        // This leaves three pixels of backing left and right of the text and one above and below.
        // The box has to fit on the screen, since the clamps below need an upper limit that is not
        // negative.
        const float w = extent.x + 6, h = extent.y + 2;
        const Rect at{std::clamp(p.x - w / 2, 0.0f, float(Screen::width()) - w),
                      std::clamp(p.y - h / 2, 0.0f, float(Screen::height()) - h), w, h};
        // The backing takes one number and its text the next, so a later label covers an earlier
        // one as a whole. Layer 101 keeps both above the shapes, which use 100.
        Graphics::FillRect({at, {0, 0, 0, 0.55f}, 1, 101, m_labelOrder++, 0, {0, 0, -1, -1}});
        TextDraw d;
        d.text = text;
        d.rect = at;
        d.size = size;
        d.color = c;
        d.wrap = false;
        d.richText = false;
        d.layer = 101;
        d.order = m_labelOrder++;
        Graphics::Text(d);
    }

    void DrawRoads(const MapGeometry& g) {
        for (size_t r = 0; r < g.roads.size(); ++r) {
            const RoadDefinition& road = g.roads[r];
            const bool ground = road.type == MovementType::road;
            const Color band = ground ? Color{0.55f, 0.45f, 0.3f, 1} : Color{0.45f, 0.6f, 0.85f, 1};
            const Color lane = ground ? Color{0.85f, 0.75f, 0.55f, 1} : Color{0.7f, 0.85f, 1, 1};
            // The radius is half the road's width in field units: 0.5 at 40 pixels a unit gives a
            // band 40 pixels wide. The band is see-through, so crossing roads and the outlines
            // beneath still show.
            Polyline(road.points, 2 * road.radius * m_scale, {band.r, band.g, band.b, 0.45f}, false);
            // No entries here means the battle had no matching road; the band and its arrows are
            // drawn all the same.
            for (const Lane& l : m_scene.roadLanes[r]) {
                std::vector<Vector2> points;
                for (const Vector3& p : l)
                    points.push_back(p.XY());
                Polyline(points, 1.5f, lane, false);
            }
            DrawArrows(road.points, lane);
            if (road.points.empty())
                continue;
            // The points run from spawn to exit. front and back need at least one point, hence the
            // check above.
            const Vector2 spawn = road.points.front(), exit = road.points.back();
            Diamond(spawn, 0.35f, {0.3f, 0.95f, 0.3f, 1});
            Label(spawn + Vector2{0, 0.6f}, road.name + " spawn", 13, {0.6f, 1, 0.6f, 1});
            Diamond(exit, 0.35f, {1, 0.3f, 0.3f, 1});
            Label(exit + Vector2{0, 0.6f}, road.name + " exit", 13, {1, 0.6f, 0.6f, 1});
        }
    }

    // Chevrons every two units along the centre line, pointing the way the enemies walk.
    void DrawArrows(const std::vector<Vector2>& line, Color c) {
        // next is the distance from the line's start to the coming chevron, walked the length of
        // the segments already passed. Segments of 2.5 and 3 units get a chevron at 1 on the
        // first, then at 3 and 5, which are 0.5 and 2.5 into the second.
        float next = 1;
        float walked = 0;
        // Written as i + 1 < size because size() - 1 would wrap round on an empty line.
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const Vector2 a = line[i], b = line[i + 1];
            const float length = Vector2::Distance(a, b);
            // A repeated point has no direction, and the division below would be by zero.
            if (length <= 0)
                continue;
            // d is the unit vector along the segment and n the same turned a quarter left; the
            // chevron's arms end 0.35 behind the tip and 0.25 to either side.
            const Vector2 d = (b - a) / length, n{-d.y, d.x};
            while (next <= walked + length) {
                const Vector2 tip = a + d * (next - walked);
                Polyline({tip - d * 0.35f + n * 0.25f, tip, tip - d * 0.35f - n * 0.25f}, 3, c, false);
                next += 2;
            }
            walked += length;
        }
    }

    void DrawTowerPoint(const TowerPointDefinition& point) {
        const Vector2 p = point.position;
        // The reach is drawn flattened, its height the width divided by the root of 2: a reach of
        // 4 goes 4 units to each side but about 2.83 up and down. The tap area below is a true
        // circle.
        Ellipse(p, m_scene.reach, m_scene.reach / std::sqrt(2.0f), 1, {1, 1, 1, 0.35f});
        Ellipse(p, MapGeometry::kTowerPointTapRadius, MapGeometry::kTowerPointTapRadius, 3, {1, 0.85f, 0.2f, 1});
        Label(p + Vector2{0, -0.85f}, point.name, 13, {1, 0.9f, 0.5f, 1});
    }

    void DrawSafeFrame() {
        // The frame and the covers were both taken from the same camera view, so they show which
        // part of the field the HUD hides as the battle opens.
        Outline(m_scene.openingView, 3, {1, 1, 0.3f, 1});
        for (const auto& [name, box] : m_scene.covers) {
            FillBox(box, {0.9f, 0.2f, 0.2f, 0.45f});
            Outline(box, 1, {1, 0.4f, 0.4f, 1});
            Label((box.min + box.max) / 2, name, 11, {1, 1, 1, 1});
        }
    }

    void DrawLegend() {
        // The notes on a missing walkable area and on coastlines appear only when they apply.
        const std::string text = std::string(m_scene.tournament ? "tournament " : "") + "stage " +
                                 std::to_string(m_scene.map->stage) +
                                 "   yellow frame: opening view; red: HUD;  reach shown: " + NumberText(m_scene.reach) +
                                 (m_scene.walkable.empty() ? "; no walkable area" : "") +
                                 (m_scene.map->geometry.coastlines.empty() ? "" : "; cyan: coastline");
        TextDraw d;
        d.text = text;
        d.rect = {4, 2, float(Screen::width()) - 8, 18};
        d.size = 13;
        d.color = {1, 1, 1, 1};
        d.align = TextAlign::MiddleLeft;
        d.wrap = false;
        d.richText = false;
        d.layer = 100;
        // Drawn last in the shapes' layer, so it lies over them but under the labels.
        d.order = m_order++;
        Graphics::Text(d);
    }

    // Held by reference, so the scene must outlive the overlay.
    const MapDrawScene& m_scene;
    float m_scale = 1;
    Vector2 m_center;
    int m_order = kOrder;
    int m_labelOrder = kOrder;
    std::vector<Vector2> m_points;
    // Field positions of the labels placed so far in this drawing, after any move down.
    std::vector<Vector2> m_labels;
};

// Opens the battle of the request and ticks it to its opening view, with
// the first wave's indicators up in normal mode; false when it does not get there.
bool OpenBattle(Engine& engine, const MapDrawRequest& request) {
    // The scenes and component types have to be registered before the battle scene is loaded
    // below.
    RegisterGameScenes();
    RegisterBattleComponents();
    RegisterTowerComponents();
    RegisterEnemyComponents();
    RegisterAllyComponents();
    RegisterGimmickComponents();
    BattleScene::Register();
    // GameSetup is shared state that tells the battle what to open, so it is filled in before the
    // load.
    GameSetup::gameMode = request.tournament ? GameMode::tournament : GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect = request.stage;
    SceneManager::LoadScene(BattleScene::kSceneName, true);
    for (int f = 0; f < kMapDrawMaxFrames; ++f) {
        engine.Tick(kMapDrawStep);
        // Looked up anew each frame, since either object may be absent; a missing view start means
        // not opened yet, a missing cover means nothing is in the way.
        Camera_ViewStart* start = Camera_ViewStart::Instance();
        GameObject* cover = engine.FindByPath("LoadingOverlay/Canvas/Cover");
        const bool opened = start && start->complete && !(cover && cover->activeInHierarchy());
        // A tournament battle is ready once its view is open; a normal one must also have reached
        // its action state.
        if (opened && (request.tournament || DirectManager::IsAction())) {
            // One more frame places the indicators on the HUD's border.
            engine.Tick(kMapDrawStep);
            return true;
        }
    }
    return false;
}

} // namespace

// Returns 0 with the picture's path on stdout, 2 for a bad command line and 1 for any other
// failure.
int MapDraw::Run(const std::vector<std::string>& args) {
    std::string error;
    std::optional<MapDrawRequest> request = ParseMapDraw(args, error);
    if (!request)
        return MapDrawUsage(error);

    // Nothing of the player's store is read or written.
    SetPrefs(MakeMemoryPrefStore());
    if (std::vector<ContentFault> faults = ResourcesData::Load(); !faults.empty()) {
        for (const ContentFault& f : faults)
            std::fprintf(stderr, "lanewarden: content: %s\n", f.Text().c_str());
        return MapDrawFail("the content pack has " + std::to_string(faults.size()) + " faults");
    }
    MapDrawScene scene;
    scene.map = request->tournament ? ResourcesData::GetMapTournamentDatabase(request->stage)
                                    : ResourcesData::GetMapDatabases(request->stage);
    if (!scene.map)
        return MapDrawFail("the content has no " + std::string(request->tournament ? "tournament" : "normal") +
                           " stage " + std::to_string(request->stage));
    scene.tournament = request->tournament;
    scene.reach = LongestFirstReach();

    // Screen and renderer get the same size, because the overlay lays itself out by Screen and the
    // renderer makes the picture.
    Screen::SetSize(request->aspect.width, request->aspect.height);
    if (!Renderer::Init(RenderMode::Headless, request->aspect.width, request->aspect.height))
        return MapDrawFail("no picture can be drawn: the renderer did not start");
    // The headless renderer rasterises only when a screenshot is pending, so this must be set
    // before the frame that is to be saved.
    Renderer::SetScreenshotPending(true);
    SetHttp(std::make_unique<HeadlessHttpClient>());
    // From here on a failure sets rc instead of returning, so that the renderer is still shut
    // down.
    int rc = 0;
    {
        // The inner block ends the engine's life before the renderer is shut down.
        Engine engine;
        Camera* camera = nullptr;
        // The camera is asked for only once the battle is open; having none counts as a failure
        // too.
        if (!OpenBattle(engine, *request) || !(camera = Camera::main())) {
            rc = MapDrawFail("the battle of stage " + std::to_string(request->stage) +
                             " did not reach its opening view");
        } else {
            scene.openingView = ScreenToField(*camera, {0, 0, float(Screen::width()), float(Screen::height())});
            CollectCovers(scene, *camera);
            CollectLanes(scene);
            CollectWalkable(scene);
            MapDrawOverlay overlay(scene);
            // The overlay is a local object, so it is a draw source for this one tick and is
            // removed before it goes out of scope.
            Graphics::AddSource(&overlay);
            // A step of zero draws a frame without moving the battle's time on from the state just
            // gathered.
            engine.Tick(0);
            Graphics::RemoveSource(&overlay);
            if (!Renderer::SaveScreenshot(request->out))
                rc = MapDrawFail("could not write '" + request->out + "'");
            else
                std::printf("%s\n", request->out.c_str());
        }
    }
    Renderer::Shutdown();
    SetPrefs(nullptr);
    std::fflush(stdout);
    return rc;
}

} // namespace lw
