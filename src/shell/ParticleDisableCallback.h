#pragma once
// Switches `target` (its own object when unset) off once the particle
// emitter on its object has stopped and its last particle has died.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace lw {

class ParticleDisableCallback final : public Component {
public:
    ObjectHandle target;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<ParticleDisableCallback>& f) { f.Field("target", &ParticleDisableCallback::target); }

private:
    Handle<ParticleSystem> m_particle;
    int m_listener = 0;
};

} // namespace lw
