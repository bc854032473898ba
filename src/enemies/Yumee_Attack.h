#pragma once
// The Yumee's blow: the plain melee blow, held while it transforms.

#include "enemies/Enemy_MeleeAttack.h"

namespace lw {

class Yumee_Transform;

class Yumee_Attack final : public Enemy_MeleeAttack {
public:
    Handle<Yumee_Transform> yumee_Transform;

    bool canAttack() const override;
    void Awake() override;

    static void Reflect(Fields<Yumee_Attack>& f) { ReflectMelee(f); }
};

} // namespace lw
