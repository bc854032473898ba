#include "towers/projectiles/ProjectileBeam.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace lw {

void BeamEnds::Set(GameObject* from, GameObject* to, Vector3 fallback) {
    m_from = ObjectHandle(from);
    m_to = ObjectHandle(to);
    m_lastFrom = from ? from->transform().position() : fallback;
    m_lastTo = to ? to->transform().position() : m_lastFrom;
}

Vector3 BeamEnds::From() {
    if (GameObject* o = m_from.Get())
        m_lastFrom = o->transform().position();
    return m_lastFrom;
}

Vector3 BeamEnds::To() {
    if (GameObject* o = m_to.Get())
        m_lastTo = o->transform().position();
    return m_lastTo;
}

bool ProjectileBeam::Restart(ClipAnimator* clips) {
    Animator* animator = clips ? clips->anim.Get() : nullptr;
    const AnimatorController* controller = animator ? animator->data() : nullptr;
    if (!controller || controller->states.empty())
        return false;
    animator->Play(controller->states[size_t(controller->defaultState)].name, 0);
    return true;
}

void ProjectileBeam::Unlisten(ClipAnimator* clips, int eventId, int completeId) {
    if (!clips)
        return;
    clips->Event.RemoveListener(eventId);
    clips->Complete.RemoveListener(completeId);
}

} // namespace lw
