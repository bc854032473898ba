#pragma once
// The Gorilla form's attack: Wukong's attack with the Gorilla's sounds.

#include "allies/heroes/wukong/Wukong_Attack.h"

namespace lw {

class Gorilla_Attack final : public Wukong_Attack {
public:
    static void Reflect(Fields<Gorilla_Attack>& f) { ReflectKit(f); }

protected:
    const Sounds& sounds() const override;
};

} // namespace lw
