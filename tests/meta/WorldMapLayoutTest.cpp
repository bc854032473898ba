// What a player sees of the world map at 16:9 and 4:3: every stage marker
// of the three worlds can be tapped at the opening view, or once the view is
// panned towards it as far as the map allows, with no button or panel of the
// menu over any part of its pip.
#include "MetaTestSupport.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/render/WorldView.h"
#include "platform/ui/RectTransform.h"
#include "shell/camera/Camera_Movement.h"

#include <string>
#include <utility>

namespace lw {
namespace {

struct WorldMapAspect {
    const char* name;
    int width, height;
};
constexpr WorldMapAspect kWorldMapAspects[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}};

// How far from a marker's centre, in world units, the walk looks for a
// cover: most of the pip, so that a marker half under a button fails.
constexpr float kPipReach = 0.6f;

class WorldMapLayoutTest : public MenuTest {
protected:
    void SetUp() override { m_screen = {Screen::width(), Screen::height()}; }
    void TearDown() override { Screen::SetSize(m_screen.first, m_screen.second); }

    // Why the marker cannot be tapped whole with the view where it is, or
    // empty: off screen, or the menu part drawn over a point of its pip.
    static std::string MarkerFault(GameObject* marker) {
        WorldView view;
        if (!WorldView::For("main", view))
            return "has no camera";
        const Vector3 at = marker->transform().position();
        const Vector2 offsets[] = {{0, 0}, {kPipReach, 0}, {-kPipReach, 0}, {0, kPipReach}, {0, -kPipReach}};
        std::vector<RaycastHit> hits;
        for (const Vector2& o : offsets) {
            const Vector2 p = view.ToScreen({at.x + o.x, at.y + o.y, at.z});
            if (p.x < 0 || p.y < 0 || p.x > float(Screen::width()) || p.y > float(Screen::height()))
                return "is off screen";
            EventSystem::RaycastAll(p, hits);
            for (const RaycastHit& hit : hits) {
                if (hit.object == marker || hit.object->IsChildOf(marker))
                    break;
                if (hit.object->GetComponent<RectTransform>())
                    return "is covered by " + hit.object->Path();
            }
        }
        return {};
    }

    std::pair<int, int> m_screen;
};

// Each marker whole on screen and under no part of the menu at the opening
// view or after a pan towards it; the fault names the world, the shape of
// the screen, the stage and what covers it.
TEST_F(WorldMapLayoutTest, EveryMarkerCanBeTappedAtTheOpeningViewOrAfterAPan) {
    for (const WorldMapAspect& aspect : kWorldMapAspects)
        for (int world : {1, 2, 3}) {
            SCOPED_TRACE(std::string("world ") + std::to_string(world) + " at " + aspect.name);
            Screen::SetSize(aspect.width, aspect.height);
            GameDatas::SetWorldMapIndex(world);
            OpenMenu(61);
            for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
                Board_UIs::Instance()->CloseBoard(opened);
            driver.AdvanceSeconds(3);
            Camera_Movement* pan = Camera_Movement::Instance();
            ASSERT_NE(pan, nullptr);
            const Vector3 opening = pan->transform().position();
            const std::string worldPath = "MenuScreen/WorldMap/StageSelectTable/World" + std::to_string(world);
            for (int stage = 20 * (world - 1) + 1; stage <= 20 * world; ++stage) {
                GameObject* marker = driver.Find(worldPath + "/Stages/Stage" + std::to_string(stage));
                ASSERT_NE(marker, nullptr) << "stage " << stage;
                std::string fault = MarkerFault(marker);
                if (fault.empty())
                    continue;
                const Vector3 at = marker->transform().position();
                pan->transform().SetPosition(pan->GetPosInMap({at.x, at.y, opening.z}));
                driver.Step();
                if (std::string panned = MarkerFault(marker); !panned.empty())
                    ADD_FAILURE() << "stage " << stage << " " << fault << " at the opening view and " << panned
                                  << " after the pan towards it";
                pan->transform().SetPosition(opening);
                driver.Step();
            }
        }
}

} // namespace
} // namespace lw
