#pragma once
// The element of one wizard tower level object: the magician casts at the
// target, and at the cast's event the tower sends up to `spread` homing
// balls (WizardBall), one to each of the first targets of the tower's
// search, half a second apart.
//
// Attack(target)
// - The magician (when set) faces the target (x scale 1 to its right, -1 to
//   its left); stateAttack plays once on track 1 at max(1, 1 / period), the
//   period being the tower attack's.
// - Skill 4 bought and its chance (percentageAbility4): the burn circle gets
//   a fresh hit of the tower attack and is lit for timeAbility4 s (a circle
//   already burning keeps its time and takes the new hit).
// At the event eventAttack (IEFire)
// - The tower attack's target list is taken once; for i below min(its
//   length, spread) a pooled ball of weaponSource leaves posAttack armed
//   with a fresh tower hit (damage × the point's xDamage, its own crit), the
//   level's damageBurn and timeBurn, the tower attack's opponent layers and
//   movement kinds, and lava when skill 1 is bought and its chance comes up
//   (damageAbility1, lasting timeAbility1, + timeAbility2 with skill 2, +
//   timeAbility3 with skill 3); then 0.5 s of game time before the next. A
//   target gone before its turn gets no ball. At most kMaxSpread balls a
//   cast, the list held in the routine's own (pooled) frame; the tower
//   attack's search is given room for kCrowdRoom targets when the element
//   wakes.
// The skills bought are the tower's (Tower::skillLevel); chances come from
// the game's random source, every read anew.

#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "towers/TowerElement_Attack.h"

#include <string>

namespace lw {

class BaseAnimate;
class TowerWizard_BurnCircle;
class Tower_Data;

class TowerWizard_Attack final : public TowerElement_Attack {
public:
    static constexpr int kMaxSpread = 8;
    // The crowd the tower attack's search makes room for: a cast reads the
    // whole sorted list in range, so that no cast in a dense wave grows it.
    static constexpr size_t kCrowdRoom = 128;
    static constexpr float kBallGap = 0.5f;

    std::string stateAttack = "attack";
    std::string eventAttack = "cast";
    std::string weaponSource;
    ObjectHandle posAttack;
    ObjectHandle magician;
    int spread = 1;
    Handle<BaseAnimate> animate;
    Handle<Tower_Data> tower_Data;
    Handle<TowerWizard_BurnCircle> burnCircle;

    void Attack(GameObject* target) override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);

    float damageBurn() const;
    float timeBurn() const;
    bool hasAbility1() const;
    float damageLavaAbility() const;
    float timeLavaAbility() const;
    bool hasAbility4() const;
    float timeAbility4() const;
    // The cast's animation speed: max(1, 1 / the tower attack's period).
    float attackSpeed() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerWizard_Attack>& f) {
        f.Field("stateAttack", &TowerWizard_Attack::stateAttack)
            .Field("eventAttack", &TowerWizard_Attack::eventAttack)
            .Field("weaponSource", &TowerWizard_Attack::weaponSource)
            .Field("posAttack", &TowerWizard_Attack::posAttack)
            .Field("magician", &TowerWizard_Attack::magician)
            .Field("spread", &TowerWizard_Attack::spread);
    }

protected:
    void OnAnimationEvent(TrackEntry& entry, const SkeletonEvent& event) override { OnEvent(entry, event); }

private:
    Routine IEFire();
    void FireBall(GameObject* target);
};

} // namespace lw
