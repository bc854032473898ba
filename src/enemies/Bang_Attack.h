#pragma once
// The kamikaze's engagement (also the splitter's, Cream_Attack): after the
// hesitation and the turn on a new target it knocks itself down, with no
// attack clip and no hit on the target; its death component does the rest
// (Bang_Destroy's blast, Cream_Destroy's successor).

#include "enemies/Enemy_Attack.h"

namespace lw {

class Bang_Attack : public Enemy_Attack {
public:
    static void Reflect(Fields<Bang_Attack>& f) { ReflectBase(f); }

protected:
    void Attack(GameObject* target) override;
};

class Cream_Attack final : public Bang_Attack {
public:
    static void Reflect(Fields<Cream_Attack>& f) { ReflectBase(f); }
};

} // namespace lw
