#pragma once
// An ally's hit points: the combat model's intake, after which every hit
// taken restarts the ally's regeneration delay (Ally_AutoHeal).

#include "battle/core/Base_Healthy.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Ally_AutoHeal;

class Ally_Healthy : public Base_Healthy {
public:
    Handle<Ally_AutoHeal> ally_AutoHeal;

    void TakeDamage(Component* taker, const Damager& damager) override;
    void Awake() override;

    static void Reflect(Fields<Ally_Healthy>& f) { ReflectBase(f); }
};

} // namespace lw
