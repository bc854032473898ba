#pragma once
// The Verman of map 5's skull, thrown at one unit near him.
//
// Contract
// - Action keeps the best unit within 7 of him (its layerOpponent, any
//   movement kind) and, with one, plays stateThrowSkull once on track 1
//   and turns his body toward it.
// - Each event of stateThrowSkull throws one shell of weaponSource from
//   posAttack (him when unset), armed with a damage of 5000 and this
//   skill's layerOpponent, on an arc to where the kept unit stands at that
//   moment (Cannon::Fire(point)): the shell lands there even when the unit
//   walks on. A unit gone by then is not thrown at.
// - When stateThrowSkull ends his body faces left again.
// Frame loop only.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "scripts/IVermanSkill.h"

#include <string>

namespace lw {

class Body;

class VermanMap5_ThrowSkull final : public VermanMap5_Skill {
public:
    static constexpr float kDamage = 5000;

    std::string stateThrowSkull;
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Body> body;
    ObjectHandle target;

    bool Action() override;

    void Awake() override;

    static void Reflect(Fields<VermanMap5_ThrowSkull>& f) {
        ReflectBase(f);
        f.Field("stateThrowSkull", &VermanMap5_ThrowSkull::stateThrowSkull)
            .Field("weaponSource", &VermanMap5_ThrowSkull::weaponSource)
            .Field("posAttack", &VermanMap5_ThrowSkull::posAttack);
    }

protected:
    const std::string& skillState() const override { return stateThrowSkull; }
    void OnSkillEvent() override;
    void OnSkillEnd() override;
};

} // namespace lw
