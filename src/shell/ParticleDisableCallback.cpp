/*
 * Listens for the particle system's stop from Awake until OnDestroy and deactivates the target
 * when it comes.
 */
#include "shell/ParticleDisableCallback.h"

#include "platform/GameObject.h"

namespace lw {

void ParticleDisableCallback::Awake() {
    if (!target)
        target = ObjectHandle(gameObject());
    ParticleSystem* p = gameObject()->GetComponent<ParticleSystem>();
    m_particle = Handle<ParticleSystem>(p);
    if (!p)
        return;
    Handle<ParticleDisableCallback> self(this);
    m_listener = p->AddStoppedListener([self] {
        // The target is looked up when the event fires, so a change made after Awake counts and a
        // vanished target is skipped.
        if (ParticleDisableCallback* c = self.Get())
            if (GameObject* t = c->target.Get())
                t->SetActive(false);
    });
}

void ParticleDisableCallback::OnDestroy() {
    if (ParticleSystem* p = m_particle.Get(); p && m_listener)
        p->RemoveStoppedListener(m_listener);
    m_listener = 0;
}

} // namespace lw
