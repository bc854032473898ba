#pragma once
// Spiderman's active skill: a web ball thrown at the chosen point.
//
// Contract
// - range 1.2. CanAction: alive and the motor's speed factor above 0 (no
//   throw while stunned, frozen, roped or already throwing).
// - Action raises actionStart; a use the base step refuses plays nothing
//   and spends nothing. An accepted use stores the point (z = y), turns
//   Spiderman to it and plays `stateSkill` once on track 2.
// - At the event `eventSkill` of `stateSkill` (TakeDamage): a web ball
//   (`weaponSource`) leaves `posAttack` armed with Range 1.2, damage
//   damageMainSkill and timeRope timeRopeMainSkill, and flies to the point.
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Ally_Motor;
class Body;
class Hero_Data;

class Spiderman_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.2f;

    std::string stateSkill;
    std::string eventSkill;
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;
    Vector3 posSkill{};

    float range() const override { return kRange; }
    bool action() const override;
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    void ForceSkill(Vector3 position);
    void TakeDamage();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Spiderman_ActiveSkill>& f) {
        f.Field("stateSkill", &Spiderman_ActiveSkill::stateSkill)
            .Field("eventSkill", &Spiderman_ActiveSkill::eventSkill)
            .Field("weaponSource", &Spiderman_ActiveSkill::weaponSource)
            .Field("posAttack", &Spiderman_ActiveSkill::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
};

} // namespace lw
