/*
 * Answers touch and pointer questions from the current input, keeping nothing between calls but a
 * reused hit buffer. The pointer tests combine AnyPointer, which supplies the screen positions,
 * with UiHits, which raycasts at each one and drops world hits. IsTop ignores the pointers and
 * raycasts at the object's own position.
 */
#include "shell/PhaseInput.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"

#include <vector>

namespace lw {
namespace {

// The UI hits at a screen point, topmost first: the world raycaster's hits
// are the objects of colliders, which UI widgets do not carry.
const std::vector<RaycastHit>& UiHits(Vector2 screen) {
    // Shared by all callers to reuse its memory: the returned reference holds the hits of one call
    // only until the next call.
    static std::vector<RaycastHit> hits;
    EventSystem::RaycastAll(screen, hits);
    // Hits without an object go too, so callers may dereference h.object unchecked.
    std::erase_if(hits, [](const RaycastHit& h) { return !h.object || h.object->GetComponent<Collider2D>(); });
    return hits;
}

bool IsSelfOrDescendant(const GameObject* hit, const GameObject* object) {
    return hit == object || hit->IsChildOf(object);
}

// Calls `test` for each pointer position in turn until it returns true.
template <class F> bool AnyPointer(F&& test) {
    if (Input::touchSupported()) {
        // With touch support but no current touch the answer is false; the mouse is not asked.
        for (int i = 0; i < Input::touchCount(); ++i)
            if (test(Input::GetTouch(i).position))
                return true;
        return false;
    }
    return test(Input::mousePosition());
}

} // namespace

bool PhaseInput::IsTouch(TouchPhase phase) {
    if (Input::touchSupported()) {
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).phase == phase)
                return true;
        return false;
    }
    switch (phase) {
    case TouchPhase::Began:
        return Input::GetMouseButtonDown(0);
    case TouchPhase::Ended:
        return Input::GetMouseButtonUp(0);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // The mouse fallback does not tell moving from resting, so both phases are true while the
        // button is held.
        return Input::GetMouseButton(0);
    case TouchPhase::Canceled:
        return false;
    }
    return false;
}

bool PhaseInput::IsTop(GameObject* object) {
    if (!LW_CHECK(object != nullptr))
        return false;
    const std::vector<RaycastHit>& hits = UiHits(object->transform().position().XY());
    // Only the front hit counts, so an unrelated widget on top makes this false even if the object
    // is hit below it.
    return !hits.empty() && IsSelfOrDescendant(hits.front().object, object);
}

bool PhaseInput::IsPointerOverGameObject(GameObject* object) {
    if (!LW_CHECK(object != nullptr))
        return false;
    return AnyPointer([object](Vector2 screen) {
        for (const RaycastHit& h : UiHits(screen))
            if (IsSelfOrDescendant(h.object, object))
                return true;
        return false;
    });
}

bool PhaseInput::IsPointerOverGameObject() {
    return AnyPointer([](Vector2 screen) { return !UiHits(screen).empty(); });
}

bool PhaseInput::IsPointerOverGameObject(uint32_t layerMask) {
    return AnyPointer([layerMask](Vector2 screen) {
        // Hits at any depth count, so a widget of another layer on top does not hide a match.
        for (const RaycastHit& h : UiHits(screen))
            if (Extensions::CompareLayer(h.object, layerMask))
                return true;
        return false;
    });
}

} // namespace lw
