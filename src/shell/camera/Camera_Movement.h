#pragma once
// The map camera's pan (the battle's map and the menu's world map): the rig
// (this object, with the map camera among its children) follows a mouse or finger drag, coasts after the release,
// scrolls by itself while a unit or item is dragged near the view's edge,
// and always keeps the view inside the map's bounds.
//
// Contract
// - Instance is the scene's pan from its Awake until it is destroyed.
// - bounds: centre and half extents (x, y); at Start the loaded map's
//   camera bounds replace them, and a camera wider or taller than the
//   bounds is made just small enough to fit in them. The map loader sets
//   the loaded bounds when it builds a map (SetLoadedBounds) and clears them
//   when it goes, so a camera made before or after the map reads them alike.
// - Panning is allowed in a frame when every predicate of `conditions`
//   holds and IsBlocked(layerBlock) is false. A press further than 0.15
//   world units from where it went down starts a pan; the grabbed world
//   point then stays under the pointer until a bound stops the view. The
//   end of a pan (release, or panning no longer allowed) starts the inertia
//   with the last frame's displacement: 25 frames, about 9.98 times it.
//   Any press or smooth move stops a running inertia.
// - GetPosInMap(p, size): p clamped so that the view of that size lies in
//   the bounds (the left and bottom edges win when it cannot).
// - The drag manager sets dragObject to what the player drags (null when no
//   drag runs). No pan starts under a drag. While the dragged object lives
//   and canSlide is unset or true, a pointer
//   within 1 unit of the view's edge scrolls the view towards it at 10 units
//   per second of real time, running edgeScrolled after each step (on which
//   the drag manager keeps the marker under the pointer).
// - Runs in LateUpdate, after the frame's other work. Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <functional>
#include <vector>

namespace lw {

class Camera;
class Camera_Zoom;

class Camera_Movement final : public Component {
public:
    static constexpr float kStartThreshold = 0.15f;
    static constexpr float kEdge = 1;
    static constexpr float kEdgeSpeed = 10;

    static Camera_Movement* Instance();
    static void SetLoadedBounds(Vector2 center, Vector2 extents);
    static void ClearLoadedBounds();
    static bool LoadedBounds(Vector2& center, Vector2& extents);
    static void SetCenter();
    static bool Active();
    static void SetActive(bool value);

    int layerBlock = 0;
    // A pointer over the HUD or a board blocks panning and zooming (the HUD
    // takes its own presses).
    bool blockOverUI = true;
    Vector2 boundsCenter{0, 0};
    Vector2 boundsExtents{12, 9};
    std::function<bool()> canSlide;
    ObjectHandle dragObject;
    Signal<> edgeScrolled;
    std::vector<std::function<bool()>> conditions;
    float speedMoveScreenToMouse = 5;
    float friction = 0.1f;

    Camera* cameraView() const;
    bool canScrollMap() const;
    bool holdMap() const { return m_holdMap; }
    bool putMap() const { return m_putMap; }
    Vector3 direction() const { return m_direction; }
    bool coasting() const;

    Vector3 GetPosInMap(Vector3 position) const;
    Vector3 GetPosInMap(Vector3 position, float cameraSize) const;
    void SetSmoothPosition(Vector3 position);
    void SetPositionAnchorBounds(Vector2 center, Vector2 extents);
    Vector3 GetPosCameraAnchorBounds(Vector2 center, Vector2 extents) const;
    void MoveScreenToMouse();
    bool PosInCamera(Vector3 pos) const;
    void StopMove();
    Vector3 mousePosition() const;
    static Vector3 GetMousePosition(const Camera* camera);
    bool IsBlocked(int layerMask) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void Reflect(Fields<Camera_Movement>& f) {
        f.Field("layerBlock", &Camera_Movement::layerBlock)
            .Field("blockOverUI", &Camera_Movement::blockOverUI)
            .Field("boundsCenter", &Camera_Movement::boundsCenter)
            .Field("boundsExtents", &Camera_Movement::boundsExtents);
    }

private:
    Routine IEMoveAdd(Vector3 direction);
    Routine IESmoothPosition(Vector3 target);
    void EdgeScroll();

    mutable Handle<Camera> m_camera;
    Vector3 m_pushPosition{};
    Vector3 m_screenPosOld{};
    Vector3 m_direction{};
    int m_touchCount = 0;
    bool m_holdMap = false;
    bool m_putMap = false;
    float m_speedMoveAdd = 0;
    RoutineHandle m_moveAdd;
    RoutineHandle m_smooth;
};

} // namespace lw
