#pragma once
// The attack shared by the small allied units (summons, the farmer, the
// golems, the musketeers): the ally attack (Ally_Attack) with one rule for
// the blow.
//
// Contract
// - Attack(target): the ally step (turn, regeneration), then the member's
//   attack animation (AttackState: one of `stateAttacks`, uniform on the
//   game random; none plays for an empty list) once on track 1 at speed
//   AttackSpeed(timeAttack) = max(1 / timeAttack, 1), so a blow never plays
//   slower than the animation's own pace.
// - The blow lands at each skeleton event named `eventAttack` while the unit
//   has a target: the base damager (the unit's damage, no crit) through the
//   target's IDamageable with this component as taker (nothing without
//   one), then the member's extra effect (OnHit; a status the target does
//   not carry is skipped) and its sound (PlayHitSound). An animation with
//   two such events hits twice.
// - ResetTarget (a move order, the despawn, a knock-down) also clears track 1.
// - `animate` is the unit's animator, found among its descendants on wake.
// Frame loop only; a blow allocates nothing.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BaseAnimate;

class Unit_Attack : public Ally_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack;
    Handle<BaseAnimate> animate;

    static float AttackSpeed(float timeAttack);

    void ResetTarget() override;
    void Attack(GameObject* target) override;
    void OnEvent(std::string_view event);

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectUnit(Fields<T>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks).Field("eventAttack", &T::eventAttack);
    }

protected:
    // The animation of the next blow, or null for none.
    virtual const std::string* AttackState();
    // The member's extra effect on a target just hit.
    virtual void OnHit(GameObject*) {}
    virtual void PlayHitSound() {}
    // One of `keys`, uniform on the cosmetic random; nothing for none.
    template <class Keys> static void PlayOneOf(const Keys& keys) {
        if (!keys.empty())
            PlaySoundKey(keys[size_t(CosmeticIndex(int(keys.size())))]);
    }

private:
    static int CosmeticIndex(int count);
    static void PlaySoundKey(std::string_view key);
};

} // namespace lw
