/*
 * Awake remembers the emitter's particle limit and Activate writes back that limit or 0; without
 * an emitter, Activate does nothing.
 */
#include "shell/ParticleInteract.h"

#include "platform/GameObject.h"

namespace lw {

void ParticleInteract::Awake() {
    ParticleSystem* p = gameObject()->GetComponent<ParticleSystem>();
    particle = Handle<ParticleSystem>(p);
    if (p)
        maxParticle = p->maxParticles;
}

void ParticleInteract::Activate(bool on) {
    if (ParticleSystem* p = particle.Get())
        p->maxParticles = on ? maxParticle : 0;
}

} // namespace lw
