#pragma once
// The buddy's attack: at any event of its attack animation a direct hit,
// then the target burns ("buddy", restarting a running one) with damageBurn
// for timeBurn seconds of the pet's BuddyData.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Buddy_Attack final : public Pet_Attack {
public:
    static constexpr const char* kBurnId = "buddy";

    bool hitsOnAnyEvent() const override { return true; }

    static void Reflect(Fields<Buddy_Attack>& f) { ReflectBase(f); }

protected:
    void Hit(GameObject* target) override;
};

} // namespace lw
