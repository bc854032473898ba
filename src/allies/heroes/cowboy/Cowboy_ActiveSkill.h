#pragma once
// Cowboy's active skill, a walk-in barrage: he walks until the chosen point
// is within his attack range, and while the skill animation lasts pours
// volleys of bullets on every enemy around the point, stray shots filling
// each volley up to ten.
//
// Contract
// - range 1.5. CanAction: alive and the motor's speed factor above 0.
// - Action(position, callBack): raises actionStart, posSkill = the point
//   (depth = y), the body turns to it; nothing more when CanAction is false.
//   Walk point W: his own position when the point is within the attack's
//   range r (or on him), else the point at distance r from posSkill towards
//   him; a move order to W at double speed. On arrival the base step with
//   W (the charge, or a refusal); only an accepted use plays `stateSkill`
//   once on track 2. A walk that does not arrive spends and plays nothing.
// - At the event `eventSkill`: while the skill animation plays a volley
//   starts every 0.1 s (volleys run side by side). A volley: the targets T
//   within 1.5 of posSkill, sorted; n = max(10, |T|) shots 0.1 s apart,
//   T[i] for i < |T|, else a stray shot at posSkill + s (cos a, 0.7 sin a,
//   0.7 sin a), a in [0, 360) degrees and s in [0, 1.5] game-random; it
//   ends early when the animation stops.
// - FireTarget(target): a pooled bullet from `bulletSource` (taker = the
//   skill, damageMainSkill, no ricochet) homing on the target, leaving from
//   `posAttack` moved 0.1 towards the target's centre (the centre itself
//   when closer than that). FireTarget(point): the same start rule, fired
//   straight at the point, where it bursts hitting nothing.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Ally_Motor;
class Body;
class BulletCowboy;
class Hero_Attack;
class Hero_Data;
class Cowboy_ActiveSkill_FindTarget;

class Cowboy_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kWalkMultiply = 2;
    static constexpr float kShotWait = 0.1f;
    static constexpr int kVolleyShots = 10;

    std::string stateSkill;
    std::string eventSkill;
    std::string bulletSource;
    ObjectHandle posAttack;
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;
    Handle<Hero_Attack> hero_Attack;
    Handle<Body> body;
    Handle<Cowboy_ActiveSkill_FindTarget> findTarget;
    Vector3 posSkill{};

    bool action() const override;
    float range() const override { return kRange; }
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    Damager damager() const;
    void ForceSkill(Vector3 position);
    void FireTarget(GameObject* target);
    void FireTarget(Vector3 point);
    // Where Action walks for a use at `point` (depth = y) from `from`.
    Vector3 WalkPoint(Vector3 from, Vector3 point) const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Cowboy_ActiveSkill>& f) {
        f.Field("stateSkill", &Cowboy_ActiveSkill::stateSkill)
            .Field("eventSkill", &Cowboy_ActiveSkill::eventSkill)
            .Field("bulletSource", &Cowboy_ActiveSkill::bulletSource)
            .Field("posAttack", &Cowboy_ActiveSkill::posAttack);
    }

private:
    void Arrive(bool ok);
    void OnEvent(std::string_view animation, std::string_view event);
    Routine IEBarrage();
    Routine IEVolley();
    // A pooled skill bullet armed for a shot towards `towards`; null for none.
    BulletCowboy* Bullet(Vector3 towards);

    Vector3 m_walkPoint{};
    UsedCallback m_callBack;
};

} // namespace lw
