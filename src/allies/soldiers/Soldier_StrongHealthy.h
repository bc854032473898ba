#pragma once
// The health of a strong barracks soldier: in the strong stance every hit
// is taken at kStrongRatio of its damage (a scaled copy of the record).

#include "allies/Ally_Healthy.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Soldier_StrongAction;

class Soldier_StrongHealthy final : public Ally_Healthy {
public:
    static constexpr float kStrongRatio = 0.2f;

    Handle<Soldier_StrongAction> soldier_StrongAction;

    void TakeDamage(Component* taker, const Damager& damager) override;
    void Awake() override;

    static void Reflect(Fields<Soldier_StrongHealthy>& f) { ReflectBase(f); }
};

} // namespace lw
