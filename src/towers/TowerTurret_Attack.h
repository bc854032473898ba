#pragma once
// The element of one turret level object: one attack animation fires its
// barrels, one shell per barrel at the animation event named by that barrel.
//
// - Attack(target) keeps the target and plays stateAttack once on track 1 at
//   max(1, 1 / the tower attack's period); the turret does not turn.
// - At each skeleton event the first barrel whose eventAttack is the
//   event's name fires; an event no barrel names fires nothing, and so does
//   a target gone by then.
// - A barrel's shell, in this order of rolls (game random): skill 1 bought
//   and its chance gives the heavy shell (weaponSourceAbility1) with the
//   damage × ratioDamageAbility1, else the plain shell (weaponSource); the
//   hit is a fresh one of the tower attack (the point's xDamage, its own
//   crit roll); it bursts with radius 0.8 (× ratioRangeExplosiveAbility2
//   once skill 2 is bought) and stuns its victims for timeStunAbility3 when
//   skill 3 is bought and its chance comes up. It leaves from the barrel's
//   posAttack with the tower attack's opponent layers, at the target.
// Sources are object template names (ProjectileSources); the skills bought
// are the tower's (Tower::skillLevel).

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/TowerElement_Attack.h"

#include <string>
#include <vector>

namespace lw {

class Tower;
class Tower_Data;
class TurretDatabase;

// One barrel of a turret: its muzzle and the skeleton event that fires it.
struct CannonData {
    ObjectHandle posAttack;
    std::string eventAttack;
};

template <> struct FieldCodec<CannonData> {
    // {"posAttack": object path, "eventAttack": event name}.
    static bool Read(const nlohmann::json& j, CannonData& out, const RefMap& refs);
    static void Copy(CannonData& d, const CannonData& s, const RefMap& refs);
};

class TowerTurret_Attack final : public TowerElement_Attack {
public:
    static constexpr float kExplosiveRange = 0.8f;

    std::string stateAttack = "attack";
    std::string weaponSource;
    std::string weaponSourceAbility1;
    std::vector<CannonData> cannonDatas;
    Handle<Tower_Data> tower_Data;
    Handle<BaseAnimate> animate;
    ObjectHandle target;

    void Attack(GameObject* newTarget) override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);

    // A fresh roll: skill 1 bought and its chance.
    bool hasAbility1() const;
    float ratioDamageAbility1() const;
    bool hasAbility2() const;
    float ratioRangeExplosiveAbility2() const;
    // A fresh roll: skill 3 bought and its chance.
    bool hasAbility3() const;
    float timeStunAbility3() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerTurret_Attack>& f) {
        f.Field("stateAttack", &TowerTurret_Attack::stateAttack)
            .Field("weaponSource", &TowerTurret_Attack::weaponSource)
            .Field("weaponSourceAbility1", &TowerTurret_Attack::weaponSourceAbility1)
            .Field("cannonDatas", &TowerTurret_Attack::cannonDatas)
            .Field("animate", &TowerTurret_Attack::animate);
    }

private:
    void FireBarrel(const CannonData& barrel);
    const TurretDatabase* turretDatabase() const;
    bool SkillBought(int skill) const;
    Tower* tower() const;

    bool m_subscribed = false;
};

} // namespace lw
