/*
 * Shows a hand that loops a tap or a drag and holds the map camera still meanwhile. Each hint goes
 * through Show, which stops the old loop, activates the object and logs the hint, and then starts
 * a routine on points converted to the interface's space. Both routines place hand and trail
 * through SetHandPosition and time themselves by the clip lengths Play returns.
 */
#include "scripts/Hand.h"

#include "battle/camera/PositionChanger.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/Extensions.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

#include <cmath>
#include <utility>

namespace lw {

void Hand::Awake() {
    m_skeleton = Handle<SkeletonGraphic>(gameObject()->GetComponentInChildren<SkeletonGraphic>(true));
}

void Hand::Start() {
    Camera_Movement* movement = Camera_Movement::Instance();
    Camera_Zoom* zoom = Camera_Zoom::Instance();
    if (!movement || !zoom)
        return;
    // True when the hand is inactive or gone. It captures a handle instead of `this`, because the
    // camera components keep the condition and may outlive the hand.
    auto hidden = [hand = ObjectHandle(gameObject())] {
        const GameObject* o = hand.Get();
        return !o || !o->activeInHierarchy();
    };
    movement->conditions.push_back(hidden);
    zoom->conditions.push_back(hidden);
    // The earlier predicate is moved into the new one, so it still has its say; an empty one
    // counts as agreement.
    movement->canSlide = [earlier = std::move(movement->canSlide), hidden] {
        return (!earlier || earlier()) && hidden();
    };
}

void Hand::Show(std::string_view cameraID, Vector3 position, std::string_view path, std::optional<Vector3> target) {
    if (m_loop)
        StopCoroutine(m_loop);
    m_loop = {};
    gameObject()->SetActive(true);
    // Only logging follows, so leaving here does not affect the hint.
    if (!EventLog::Enabled())
        return;
    if (target)
        EventLog::Record("tutorial_hint", {{"camera", cameraID},
                                           {"x", position.x},
                                           {"y", position.y},
                                           {"path", path},
                                           {"toX", target->x},
                                           {"toY", target->y}});
    else
        EventLog::Record("tutorial_hint", {{"camera", cameraID}, {"x", position.x}, {"y", position.y}, {"path", path}});
}

void Hand::Hint(std::string_view cameraID, Vector3 position, std::string_view path) {
    position.z = 0;
    Show(cameraID, position, path);
    m_loop = StartCoroutine(IEHint(PositionChanger::Change(position, cameraID, "ui")));
}

void Hand::Hint(std::string_view cameraID, Vector3 position1, Vector3 position2, std::string_view path) {
    position1.z = 0;
    position2.z = 0;
    // The target is converted twice: to "main" for the log and to "ui" for the movement.
    Show(cameraID, position1, path, PositionChanger::Change(position2, cameraID, "main"));
    m_loop = StartCoroutine(
        IEHint(PositionChanger::Change(position1, cameraID, "ui"), PositionChanger::Change(position2, cameraID, "ui")));
}

void Hand::TurnOff() {
    if (m_loop)
        StopCoroutine(m_loop);
    m_loop = {};
    gameObject()->SetActive(false);
    // The trail is reached through its own handle and is emptied separately from hiding the hand.
    if (RectTransform* l = line.Get())
        l->sizeDelta = {0, 0};
}

void Hand::SetHandPosition(Vector3 position, Vector3 posTarget) {
    const Vector3 at{position.x, position.y, 0};
    gameObject()->transform().SetPosition(at);
    RectTransform* l = line.Get();
    if (!l)
        return;
    l->gameObject()->transform().SetPosition(at);
    const float dx = posTarget.x - position.x;
    const float dy = posTarget.y - position.y;
    // The length is 100 per unit of distance: offsets of 3 and 4 give a distance of 5 and a length
    // of 500.
    l->sizeDelta = {100 * std::sqrt(dx * dx + dy * dy), 65};
    Extensions::LookAt(l->gameObject(), {-1, 0}, posTarget);
}

float Hand::Play(const std::string& state) {
    SkeletonGraphic* s = m_skeleton.Get();
    if (!s)
        return 0;
    const TrackEntry* e = s->state().SetAnimation(0, state, false);
    return e ? e->animationDuration() : 0;
}

Routine Hand::IEHint(Vector3 position) {
    // Both ends are the same point, which gives the trail zero length.
    SetHandPosition(position, position);
    co_await WaitForSecondsRealtime{Play(stateDown)};
    for (;;) {
        co_await WaitForSecondsRealtime{Play(stateUp)};
        co_await WaitForSecondsRealtime{Play(stateDown)};
    }
}

Routine Hand::IEHint(Vector3 position1, Vector3 position2) {
    for (;;) {
        Vector3 at = position1;
        SetHandPosition(at, position2);
        co_await WaitForSecondsRealtime{Play(stateDown)};
        for (;;) {
            const float dx = position2.x - at.x;
            const float dy = position2.y - at.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Arrived within 0.00001 units. Leaving here also avoids dividing by a zero distance
            // below.
            if (distance * distance < 1e-10f)
                break;
            // Unscaled time keeps the drag moving while the game is frozen; a 0.02 s frame gives a
            // step of 0.1.
            const float step = kDragSpeed * Time::unscaledDeltaTime();
            // Landing exactly on the target prevents overshoot: with 0.05 left and a step of 0.1
            // the hand is set there, and the next pass finds distance 0 and ends.
            if (step >= distance)
                at = {position2.x, position2.y, 0};
            else
                at = {at.x + dx / distance * step, at.y + dy / distance * step, 0};
            SetHandPosition(at, position2);
            co_await WaitNextFrame{};
        }
        // The added rest keeps a pause between drags even when Play returns 0.
        co_await WaitForSecondsRealtime{Play(stateUp) + kDragRest};
    }
}

} // namespace lw
