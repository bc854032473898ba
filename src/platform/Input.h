#pragma once
// Pointer and key input, and the delivery of pointer events to objects.
//
// One model covers touches and the mouse: every pointer has an id (touches
// count from 0, the mouse is -1) and a phase per frame: began 0, moved 1,
// stationary 2, ended 3, canceled 4. A mouse press is a pointer that began,
// its release one that ended. Positions are screen points (see Screen.h).
//
// Backends (SDL, the headless script player, the test driver) feed raw
// changes at any time; the engine's input phase turns them into this
// frame's state and delivers pointer events:
//   down   to the topmost object hit under the pointer that handles it
//          (its own components first, then up its parents);
//   up     to the object that got the down;
//   click  when the pointer is released over the object that got the down
//          and no drag began;
//   drag   begin once the pointer moved more than the drag threshold from
//          where it went down, then drag every frame it moves, end on release,
//          to the nearest handler of the pressed object or its parents.
// Hits come from the raycasters in priority order (the UI canvas comes
// before the world), topmost first; only the first hit receives the event.

#include "platform/Handle.h"
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class GameObject;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEventData {
    int pointerId = -1;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    ObjectHandle pointerPress;   // the object that handled the down
    ObjectHandle pointerDrag;    // the object that handles the drag
    ObjectHandle pointerCurrent; // the topmost hit now
    bool dragging = false;
    Vector3 worldPosition{}; // the hit point in the world of the hit's camera
    // The objects under the pointer while it is pressed: the topmost hit and
    // its parents, nearest first.
    std::vector<ObjectHandle> hovered;
    bool IsHovering(const GameObject* o) const;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    // On pointer down, to the object that would take a drag from this press.
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
// While a pointer is pressed, the objects it enters and leaves (the topmost
// hit and its parents) hear of it; a released touch leaves everything.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// A component that can refuse hits on its object and those below it (a drag
// source that is switched off receives no pointer events).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screen) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e, float delta) = 0;
};

// Something pointers can be refused by (a button that is not interactable).
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual bool IsInteractable() const = 0;
};

struct RaycastHit {
    GameObject* object = nullptr;
    Vector3 worldPosition{};
};

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Higher priorities are asked first (the UI canvas uses 100, the world 0).
    virtual int priority() const = 0;
    // Appends the hits at a screen point, topmost first.
    virtual void Raycast(Vector2 screen, std::vector<RaycastHit>& out) = 0;
    // Where on the screen the object shows, if this raycaster can hit it.
    virtual bool ScreenPointOf(GameObject* object, Vector2& out) = 0;
};

class Input {
public:
    static bool touchSupported();
    static void SetTouchSupported(bool on);
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta();
    // True in a frame in which a pointer (touch or mouse button) is pressed,
    // held or released, or the wheel turned: the only frames in which asking
    // whether the pointer is over the UI can change what a pan or zoom does.
    static bool pointerOrWheelActive();

    // Keys by lower-case name: "escape", "space", "return", "a", ...
    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);

    // Backend feed. Mouse buttons other than 0 are ignored.
    static void FeedPointerDown(int id, Vector2 screen);
    static void FeedPointerMove(int id, Vector2 screen);
    static void FeedPointerUp(int id, Vector2 screen);
    static void FeedPointerCancel(int id);
    static void FeedKey(std::string_view key, bool down);
    static void FeedScroll(Vector2 screen, float delta);

    // Engine side: applies the feed and delivers events (the input phase).
    static void Process();
    static void Reset();

    static constexpr float kDragThreshold = 10.f;
};

class EventSystem {
public:
    static void AddRaycaster(IRaycaster* r);
    static void RemoveRaycaster(IRaycaster* r);
    // Every hit at the point, raycasters by priority, topmost first.
    static void RaycastAll(Vector2 screen, std::vector<RaycastHit>& out);
    // The screen point at which the object can be hit, if any raycaster shows it.
    static bool ScreenPointOf(GameObject* object, Vector2& out);
    // True when a pointer currently over anything that the UI raycasters hit.
    static bool IsPointerOverUI(Vector2 screen);
};

// The world raycaster: colliders under the pointer through a camera, nearest
// (lowest z) first. The engine adds one for the "main" camera.
class PhysicsRaycaster : public IRaycaster {
public:
    explicit PhysicsRaycaster(std::string cameraId, uint32_t layerMask = 0xFFFFFFFFu)
        : m_camera(std::move(cameraId)), m_mask(layerMask) {}
    int priority() const override { return 0; }
    void Raycast(Vector2 screen, std::vector<RaycastHit>& out) override;
    bool ScreenPointOf(GameObject* object, Vector2& out) override;

private:
    std::string m_camera;
    uint32_t m_mask;
};

} // namespace lw
