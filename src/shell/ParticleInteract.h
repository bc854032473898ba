#pragma once
// Switches the particle emitter on its object on and off by its particle
// limit: the limit it had when the object woke, or 0 (particles alive fly
// on).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/ParticleSystem.h"

namespace lw {

class ParticleInteract final : public Component {
public:
    Handle<ParticleSystem> particle;
    int maxParticle = 0;

    void Activate(bool on);

    void Awake() override;
};

} // namespace lw
