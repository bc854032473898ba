/*
 * Turns queued raw input into per-frame state and into calls on the handler components of game
 * objects. The Feed functions only append to a queue; Process then ages the state of the last
 * frame, applies the queued events in order through Deliver, and rebuilds the touch list. Deliver
 * finds targets by asking the registered raycasters for hits and climbing from the topmost one to
 * its parents. Everything lives in one shared InputState, and since handlers run in the middle of
 * an event, pointers into its list are looked up again after many of these calls.
 */
#include "platform/Input.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Screen.h"

#include <algorithm>

namespace lw {
namespace {

enum class RawKind { Down, Move, Up, Cancel, Key, Scroll };

// Which fields count depends on the kind: key and down serve Key, delta serves Scroll, and Cancel
// carries no position.
struct RawEvent {
    RawKind kind;
    int id;
    Vector2 pos;
    std::string key;
    bool down;
    float delta;
};

// A pressed touch or mouse button. It lives from its Down event until the Process call after its
// release, so that one frame can still show the final phase.
struct Pointer {
    int id;
    Vector2 pos;
    Vector2 frameStart;
    TouchPhase phase;
    bool gone = false; // ended or canceled; removed next frame
    PointerEventData data;
};

// The raw queue collects input for the next Process, while applying holds the batch being
// delivered. The mouse flags, keysDown and scroll last one frame; mouseHeld and keysHeld persist
// until a release.
struct InputState {
    bool touch = false;
    std::vector<RawEvent> raw;
    std::vector<RawEvent> applying;
    std::vector<Pointer> pointers;
    std::vector<Touch> touches;
    std::vector<std::string> keysHeld, keysDown;
    Vector2 mouse{};
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    float scroll = 0;
    std::vector<IRaycaster*> raycasters;
    std::vector<RaycastHit> hits;
};

InputState& TheInputState() {
    static InputState s;
    return s;
}

// Climbs from the object to the root and returns the first enabled component that implements I.
// Inactive or destroyed objects are passed over, but the climb goes on through their parents.
template <class I> I* FindHandler(GameObject* o, GameObject** where = nullptr) {
    for (; o; o = o->parent()) {
        if (!o->activeInHierarchy() || o->IsDestroyed())
            continue;
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled())
                continue;
            if (auto* h = dynamic_cast<I*>(c.get())) {
                if (where)
                    *where = o;
                return h;
            }
        }
    }
    return nullptr;
}

// Unlike FindHandler this doesn't climb: the target was settled at the press, so later events go
// to that object or to nobody.
template <class I> I* HandlerOn(const ObjectHandle& h) {
    GameObject* o = h.Get();
    if (!o)
        return nullptr;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* i = dynamic_cast<I*>(c.get()))
                return i;
    return nullptr;
}

// Also stores the hit list in the shared state, where the next call overwrites it.
GameObject* TopHit(Vector2 screen, Vector3& world) {
    InputState& s = TheInputState();
    EventSystem::RaycastAll(screen, s.hits);
    if (s.hits.empty()) {
        // Drops onto empty ground still need the world point under the pointer.
        if (Camera* cam = Camera::Find("main"))
            world = cam->ScreenToWorldPoint(screen);
        return nullptr;
    }
    world = s.hits.front().worldPosition;
    return s.hits.front().object;
}

void CollectChain(GameObject* top, std::vector<ObjectHandle>& out) {
    out.clear();
    for (GameObject* o = top; o; o = o->parent())
        out.push_back(ObjectHandle(o));
}

bool Contains(const std::vector<ObjectHandle>& v, const ObjectHandle& h) {
    for (const ObjectHandle& x : v)
        if (x == h)
            return true;
    return false;
}

// Calls every enabled handler on the object, where FindHandler and HandlerOn stop at the first.
template <class I, class F> void SendTo(const ObjectHandle& h, F&& f) {
    GameObject* o = h.Get();
    if (!o || !o->activeInHierarchy())
        return;
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* i = dynamic_cast<I*>(c.get()))
                f(i);
}

Pointer* FindPointer(int id);

// Moves the pointer's hovered chain to the objects under `top`, telling
// those it leaves (nearest first) and then those it enters.
void UpdateHover(int id, GameObject* top) {
    // Kept between calls to reuse their memory; each is cleared or refilled before use.
    thread_local std::vector<ObjectHandle> next, left, entered;
    CollectChain(top, next);
    Pointer* p = FindPointer(id);
    if (!p)
        return;
    left.clear();
    entered.clear();
    for (const ObjectHandle& h : p->data.hovered)
        if (!Contains(next, h))
            left.push_back(h);
    for (const ObjectHandle& h : next)
        if (!Contains(p->data.hovered, h))
            entered.push_back(h);
    // Stored before anyone is told, so a handler that asks IsHovering already sees the new chain.
    p->data.hovered = next;
    p->data.pointerCurrent = ObjectHandle(top);
    for (const ObjectHandle& h : left) {
        // Handlers get a copy, so what they change in it doesn't reach the pointer or the next
        // handler. The pointer itself is looked up again after each call, and the round ends if it
        // has gone.
        PointerEventData copy = p->data;
        SendTo<IPointerExitHandler>(h, [&](IPointerExitHandler* x) { x->OnPointerExit(copy); });
        p = FindPointer(id);
        if (!p)
            return;
    }
    for (const ObjectHandle& h : entered) {
        PointerEventData copy = p->data;
        SendTo<IPointerEnterHandler>(h, [&](IPointerEnterHandler* x) { x->OnPointerEnter(copy); });
        p = FindPointer(id);
        if (!p)
            return;
    }
}

Pointer* FindPointer(int id) {
    for (Pointer& p : TheInputState().pointers)
        if (p.id == id && !p.gone)
            return &p;
    return nullptr;
}

void Deliver(const RawEvent& e) {
    InputState& s = TheInputState();
    switch (e.kind) {
    case RawKind::Down: {
        // A second Down for an id that is still pressed is dropped, before it can touch the mouse
        // flags.
        if (FindPointer(e.id))
            return;
        s.pointers.push_back({e.id, e.pos, e.pos, TouchPhase::Began, false, {}});
        Pointer& p = s.pointers.back();
        p.data.pointerId = e.id;
        p.data.position = p.data.pressPosition = e.pos;
        p.data.hovered.reserve(16);
        GameObject* hit = TopHit(e.pos, p.data.worldPosition);
        p.data.pointerCurrent = ObjectHandle(hit);
        if (e.id == -1) {
            s.mouseDown = s.mouseHeld = true;
            s.mouse = e.pos;
        }
        // The chain of a new pointer is empty, so the hit object and all its parents count as
        // entered, and they hear of it before the down event.
        UpdateHover(e.id, hit);
        if (!hit)
            return;
        // The press belongs to the object that handles the down or, failing that, to the one that
        // would handle a click. Without this fallback an object with only a click handler would
        // never match at release.
        GameObject* pressObj = nullptr;
        if (auto* h = FindHandler<IPointerDownHandler>(hit, &pressObj))
            h->OnPointerDown(p.data);
        else
            FindHandler<IPointerClickHandler>(hit, &pressObj);
        // The handler may have moved the pointer list; look it up again.
        Pointer* pp = FindPointer(e.id);
        if (!pp)
            return;
        pp->data.pointerPress = ObjectHandle(pressObj);
        GameObject* dragObj = nullptr;
        FindHandler<IDragHandler>(hit, &dragObj);
        pp->data.pointerDrag = ObjectHandle(dragObj);
        if (dragObj)
            if (auto* h = HandlerOn<IInitializePotentialDragHandler>(pp->data.pointerDrag))
                h->OnInitializePotentialDrag(pp->data);
        return;
    }
    case RawKind::Move: {
        if (e.id == -1)
            s.mouse = e.pos;
        Pointer* p = FindPointer(e.id);
        if (!p)
            return;
        p->data.delta = e.pos - p->pos;
        p->pos = p->data.position = e.pos;
        // A pointer that went down in this frame stays Began even if it also moved, so pollers
        // don't miss the start of the touch.
        if (p->phase != TouchPhase::Began)
            p->phase = TouchPhase::Moved;
        {
            Vector3 world;
            GameObject* top = TopHit(e.pos, world);
            p->data.worldPosition = world;
            UpdateHover(e.id, top);
            p = FindPointer(e.id);
            if (!p)
                return;
        }
        // The distance is measured from the press point and must exceed 10: from (100, 100), a
        // move to (106, 108) is exactly 10 and starts nothing, while (107, 108) is about 10.6 and
        // does. The move that begins the drag also delivers its first OnDrag below.
        if (!p->data.dragging && p->data.pointerDrag &&
            (e.pos - p->data.pressPosition).Magnitude() > Input::kDragThreshold) {
            p->data.dragging = true;
            if (auto* h = HandlerOn<IBeginDragHandler>(p->data.pointerDrag))
                h->OnBeginDrag(p->data);
            p = FindPointer(e.id);
            if (!p)
                return;
        }
        if (p->data.dragging)
            if (auto* h = HandlerOn<IDragHandler>(p->data.pointerDrag))
                h->OnDrag(p->data);
        return;
    }
    case RawKind::Up:
    case RawKind::Cancel: {
        Pointer* p = FindPointer(e.id);
        // The mouse flags change even when no pressed pointer is found.
        if (e.id == -1) {
            s.mouseHeld = false;
            s.mouseUp = true;
            if (e.kind == RawKind::Up)
                s.mouse = e.pos;
        }
        if (!p)
            return;
        if (e.kind == RawKind::Up)
            p->pos = p->data.position = e.pos;
        p->phase = e.kind == RawKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        // Marked before any handler runs, so FindPointer no longer returns it and a new Down with
        // the same id can start a fresh pointer in the same frame.
        p->gone = true;
        // The handlers below share this copy, so a change made by one is seen by those after it.
        PointerEventData data = p->data;
        GameObject* hit = e.kind == RawKind::Up ? TopHit(data.position, data.worldPosition) : nullptr;
        data.pointerCurrent = ObjectHandle(hit);
        if (auto* h = HandlerOn<IPointerUpHandler>(data.pointerPress))
            h->OnPointerUp(data);
        if (e.kind == RawKind::Up && !data.dragging && hit) {
            GameObject* clickObj = nullptr;
            IPointerClickHandler* ch = FindHandler<IPointerClickHandler>(hit, &clickObj);
            // The click handler is searched afresh from the object under the release and must sit
            // on the pressed object. Sliding off a button before letting go gives an up but no
            // click.
            if (ch && clickObj == data.pointerPress.Get())
                ch->OnPointerClick(data);
        }
        if (data.dragging)
            if (auto* h = HandlerOn<IEndDragHandler>(data.pointerDrag))
                h->OnEndDrag(data);
        // A lifted finger leaves everything it was over.
        for (const ObjectHandle& h : data.hovered)
            SendTo<IPointerExitHandler>(h, [&](IPointerExitHandler* x) { x->OnPointerExit(data); });
        return;
    }
    case RawKind::Key:
        if (e.down) {
            // Repeated downs of a held key are ignored, so keysDown holds real presses only. A key
            // pressed and released within one frame still shows in keysDown, though no longer in
            // keysHeld.
            if (std::find(s.keysHeld.begin(), s.keysHeld.end(), e.key) == s.keysHeld.end()) {
                s.keysHeld.push_back(e.key);
                s.keysDown.push_back(e.key);
            }
        } else {
            std::erase(s.keysHeld, e.key);
        }
        return;
    case RawKind::Scroll: {
        // The frame total adds up while each handler gets its own event's delta: 1 and then 2 are
        // delivered separately and leave a total of 3.
        s.scroll += e.delta;
        Vector3 world;
        if (GameObject* hit = TopHit(e.pos, world))
            if (auto* h = FindHandler<IScrollHandler>(hit)) {
                PointerEventData d;
                d.position = e.pos;
                d.worldPosition = world;
                h->OnScroll(d, e.delta);
            }
        return;
    }
    }
}

} // namespace

bool Input::touchSupported() {
    return TheInputState().touch;
}
void Input::SetTouchSupported(bool on) {
    TheInputState().touch = on;
}

int Input::touchCount() {
    return TheInputState().touch ? int(TheInputState().touches.size()) : 0;
}
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch.
    const auto& t = TheInputState().touches;
    return (index >= 0 && index < int(t.size())) ? t[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return TheInputState().touches;
}

Vector2 Input::mousePosition() {
    return TheInputState().mouse;
}
bool Input::GetMouseButtonDown(int b) {
    return b == 0 && TheInputState().mouseDown;
}
bool Input::GetMouseButton(int b) {
    return b == 0 && TheInputState().mouseHeld;
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && TheInputState().mouseUp;
}
float Input::mouseScrollDelta() {
    return TheInputState().scroll;
}
bool Input::pointerOrWheelActive() {
    const InputState& s = TheInputState();
    // A released pointer stays in the list until the next Process, so the frame of the release
    // counts as active too.
    return s.mouseDown || s.mouseHeld || s.mouseUp || s.scroll != 0 || !s.touches.empty() || !s.pointers.empty();
}

bool Input::GetKeyDown(std::string_view key) {
    for (auto& k : TheInputState().keysDown)
        if (k == key)
            return true;
    return false;
}
bool Input::GetKey(std::string_view key) {
    for (auto& k : TheInputState().keysHeld)
        if (k == key)
            return true;
    return false;
}

void Input::FeedPointerDown(int id, Vector2 p) {
    TheInputState().raw.push_back({RawKind::Down, id, p, {}, true, 0});
}
void Input::FeedPointerMove(int id, Vector2 p) {
    TheInputState().raw.push_back({RawKind::Move, id, p, {}, false, 0});
}
void Input::FeedPointerUp(int id, Vector2 p) {
    TheInputState().raw.push_back({RawKind::Up, id, p, {}, false, 0});
}
void Input::FeedPointerCancel(int id) {
    TheInputState().raw.push_back({RawKind::Cancel, id, {}, {}, false, 0});
}
void Input::FeedKey(std::string_view key, bool down) {
    TheInputState().raw.push_back({RawKind::Key, 0, {}, std::string(key), down, 0});
}
void Input::FeedScroll(Vector2 p, float delta) {
    TheInputState().raw.push_back({RawKind::Scroll, 0, p, {}, false, delta});
}

void Input::Process() {
    InputState& s = TheInputState();
    // Pointers that ended in the last frame have been seen by now. They must go before new events
    // are applied, or they would be listed as touches again.
    std::erase_if(s.pointers, [](const Pointer& p) { return p.gone; });
    for (Pointer& p : s.pointers) {
        p.phase = TouchPhase::Stationary;
        p.data.delta = {};
        p.frameStart = p.pos;
    }
    s.keysDown.clear();
    s.mouseDown = s.mouseUp = false;
    s.scroll = 0;
    // Handlers may feed more input; that waits for the next frame.
    s.applying.swap(s.raw);
    for (const RawEvent& e : s.applying)
        Deliver(e);
    s.applying.clear();
    s.touches.clear();
    // The mouse has id -1 and is left out. The delta spans the whole frame: moves from x = 100 to
    // 104 and then 110 give 10 here, while the drag events carried 4 and 6.
    for (const Pointer& p : s.pointers)
        if (p.id >= 0)
            s.touches.push_back({p.id, p.pos, p.pos - p.frameStart, p.phase});
}

void Input::Reset() {
    InputState& s = TheInputState();
    // Raycasters and the touch setting describe the setup, not input, so they survive. Pressed
    // pointers and queued events are dropped without any up or exit call.
    std::vector<IRaycaster*> keep = std::move(s.raycasters);
    bool touch = s.touch;
    s = InputState{};
    s.raycasters = std::move(keep);
    s.touch = touch;
}

void EventSystem::AddRaycaster(IRaycaster* r) {
    auto& list = TheInputState().raycasters;
    // The list holds plain pointers and doesn't own them, so a raycaster must be removed before it
    // is destroyed. Adding one twice has no effect.
    if (std::find(list.begin(), list.end(), r) != list.end())
        return;
    list.push_back(r);
    // Equal priorities keep the order in which they were added. Priorities are read only here, so
    // a changed one takes effect at the next addition.
    std::stable_sort(list.begin(), list.end(),
                     [](IRaycaster* a, IRaycaster* b) { return a->priority() > b->priority(); });
}

void EventSystem::RemoveRaycaster(IRaycaster* r) {
    std::erase(TheInputState().raycasters, r);
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastHit>& out) {
    out.clear();
    // Going by index keeps the loop valid if a Raycast call adds to the list and its storage
    // moves.
    for (size_t i = 0; i < TheInputState().raycasters.size(); ++i)
        TheInputState().raycasters[i]->Raycast(screen, out);
}

bool EventSystem::ScreenPointOf(GameObject* object, Vector2& out) {
    for (IRaycaster* r : TheInputState().raycasters)
        if (r->ScreenPointOf(object, out))
            return true;
    return false;
}

bool EventSystem::IsPointerOverUI(Vector2 screen) {
    thread_local std::vector<RaycastHit> hits;
    for (IRaycaster* r : TheInputState().raycasters) {
        // Only a priority above 0 counts as UI, which leaves out the world raycaster with its 0.
        if (r->priority() <= 0)
            continue;
        hits.clear();
        r->Raycast(screen, hits);
        if (!hits.empty())
            return true;
    }
    return false;
}

namespace {
// One enabled filter on the object or on any parent is enough to refuse the point.
bool FiltersAccept(GameObject* o, Vector2 screen) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* f = dynamic_cast<IRaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
                if (!f->IsRaycastLocationValid(screen))
                    return false;
    return true;
}
} // namespace

bool PointerEventData::IsHovering(const GameObject* o) const {
    for (const ObjectHandle& h : hovered)
        if (h.Get() == o)
            return true;
    return false;
}

void PhysicsRaycaster::Raycast(Vector2 screen, std::vector<RaycastHit>& out) {
    Camera* cam = Camera::Find(m_camera);
    if (!cam)
        return;
    Vector3 world = cam->ScreenToWorldPoint(screen);
    thread_local std::vector<Collider2D*> cols;
    Physics2D::OverlapPointAll(world.XY(), m_mask, cols);
    // Hits of earlier raycasters are already in the list; only those from here on are sorted, so
    // they stay behind the ones with higher priority.
    size_t first = out.size();
    for (Collider2D* c : cols)
        if (FiltersAccept(c->gameObject(), screen))
            out.push_back({c->gameObject(), {world.x, world.y, c->transform().position().z}});
    // Lower z is nearer the viewer (z follows y: lower units stand in front).
    std::stable_sort(out.begin() + long(first), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.worldPosition.z < b.worldPosition.z; });
}

bool PhysicsRaycaster::ScreenPointOf(GameObject* object, Vector2& out) {
    Camera* cam = Camera::Find(m_camera);
    if (!cam || !object)
        return false;
    auto* col = object->GetComponent<Collider2D>();
    if (!col || !col->isActiveAndEnabled())
        return false;
    // The point is written even when it lies off the screen and the result is false, so callers
    // must check the result before using it.
    out = cam->WorldToScreenPoint(Vector3(col->WorldCenter()));
    return out.x >= 0 && out.y >= 0 && out.x <= float(Screen::width()) && out.y <= float(Screen::height());
}

} // namespace lw
