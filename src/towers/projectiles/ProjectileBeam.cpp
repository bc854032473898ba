/*
 * Keeps a line stretched between two objects and restarts a strike animation for each firing.
 * Begin stores the ends and connects the line, which then reads them back through From and To.
 * Start subscribes to the animation, whose reports go to the derived beam's handlers until
 * OnDestroy unsubscribes.
 */
#include "towers/projectiles/ProjectileBeam.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace lw {

void BeamEnds::Set(GameObject* from, GameObject* to, Vector3 fallback) {
    m_from = ObjectHandle(from);
    m_to = ObjectHandle(to);
    m_lastFrom = from ? from->transform().position() : fallback;
    // Without a target the beam has no length: its far end falls on its near end, not on the
    // fallback.
    m_lastTo = to ? to->transform().position() : m_lastFrom;
}

Vector3 BeamEnds::From() {
    // The stored place is refreshed on every read, so once the handle comes up empty the last
    // place read remains.
    if (GameObject* o = m_from.Get())
        m_lastFrom = o->transform().position();
    return m_lastFrom;
}

Vector3 BeamEnds::To() {
    if (GameObject* o = m_to.Get())
        m_lastTo = o->transform().position();
    return m_lastTo;
}

void BeamShot::Awake() {
    if (!line)
        line = Handle<Line>(gameObject()->GetComponent<Line>());
    if (!clipAnimator)
        clipAnimator = Handle<ClipAnimator>(gameObject()->GetComponentInChildren<ClipAnimator>(true));
}

void BeamShot::Start() {
    ClipAnimator* clips = clipAnimator.Get();
    if (!clips)
        return;
    // The listeners hold a handle, not a bare pointer, so a report arriving after the beam is gone
    // is dropped.
    Handle<BeamShot> self(this);
    m_eventListener = clips->Event.AddListener([self](std::string_view, std::string_view eventName) {
        if (BeamShot* b = self.Get())
            b->OnClipEvent(eventName);
    });
    m_completeListener = clips->Complete.AddListener([self](std::string_view) {
        if (BeamShot* b = self.Get())
            b->OnClipComplete();
    });
}

void BeamShot::OnDestroy() {
    if (ClipAnimator* clips = clipAnimator.Get()) {
        clips->Event.RemoveListener(m_eventListener);
        clips->Complete.RemoveListener(m_completeListener);
    }
}

bool BeamShot::Begin(GameObject* from, GameObject* to) {
    // The ends are set before the line is connected, so a reused beam can't be drawn at its
    // previous shot's places.
    m_ends.Set(from, to, transform().position());
    ProjectileBeam::Connect(line.Get(), this);
    ClipAnimator* clips = clipAnimator.Get();
    Animator* animator = clips ? clips->anim.Get() : nullptr;
    const AnimatorController* controller = animator ? animator->data() : nullptr;
    // This also guards the index below, since an empty state list has no default state to look up.
    if (!controller || controller->states.empty())
        return false;
    animator->Play(controller->states[size_t(controller->defaultState)].name, 0);
    return true;
}

} // namespace lw
