#pragma once
// One archer standing on an archer tower. The tower's element hands it a
// target; it turns to it, plays its shooting animation and, at the
// animation's event `eventAttack`, looses the arrow or arrows of that shot.
//
// The shot (Fire), first rule that holds:
//  1. at the last node of branch 1, an integer 1-99 below 20 (19 in 99): a
//     headshot arrow (arrowHeadShotSource) with the tower's hit doubled as a
//     headshot;
//  2. at the last node of branch 2, an integer 1-99 below 10 (9 in 99): a
//     rope arrow (arrowRopeSource) that roots a victim with IRope for 5 s
//     in the pooled effect "Rope";
//  3. skill 1 bought and its chance: nine volley arrows (arrowSmoothSource)
//     at the target's position ± 0.5 in x and y (depth with y), delay 0;
//  4. skill 4 bought and its chance: twenty rain arrows
//     (arrowSmoothStraightSource) at the target ± 1 in x and ± 0.7 in y,
//     each starting 0.5 right of and 4 above its point, delays 0-0.5 s;
//  5. a plain arrow (arrowSource), its hit doubled as a headshot when skill 2
//     is bought and its chance comes up.
// Every arrow leaves from posAttack (the rain from above its point) with a
// hit of its own from the tower attack (damage × the point's xDamage, its
// own crit roll); the point arrows are armed with the tower attack's
// opponent layers. Each arrow is armed in full, since pooled arrows keep
// the fields of their last shot. A target gone by the event shoots nothing.
//
// The animation plays on track 1 at max(1, 1 / timeAttack), timeAttack being
// the tower attack's period × ratioXSpeedAbility3 once skill 3 is bought:
// skill 3 only hastens the animation and so the arrow, never the period.
//
// Arrow sources are object template names (ProjectileSources). Chances are
// drawn from the game's random source, each read of hasAbility1/2/4 anew.
// The skills bought are the tower's (Tower::skillLevel, read when it spawns:
// they are bought outside battle), shared by every row and level, so a shot
// reads no stored value.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"

#include <string>

namespace lw {

class ArcherDatabase;
class BaseAnimate;
class Tower;
class TowerArcher_Attack;
class Tower_Data;

class SoldierArcher_Attack final : public Component {
public:
    static constexpr int kVolleyCount = 9;
    static constexpr int kRainCount = 20;
    // Rain arrows the pool makes room for at the first rain: a rain's arrows
    // are out up to about 3 s (their delay, the fall, 2 s broken where they
    // missed), so three rains a second apart are on the field at once.
    static constexpr int kRainRoom = 3 * kRainCount;
    static constexpr float kRopeTime = 5;
    static constexpr const char* kRopeEffect = "Rope";

    std::string stateIdle = "idle";
    std::string stateAttack = "attack";
    std::string eventAttack = "shoot";
    std::string arrowSource;
    std::string arrowHeadShotSource;
    std::string arrowRopeSource;
    std::string arrowSmoothSource;
    std::string arrowSmoothStraightSource;
    ObjectHandle posAttack;
    Handle<BaseAnimate> animate;
    Handle<TowerArcher_Attack> towerArcher_Attack;
    Handle<Tower_Data> tower_Data;
    Handle<Tower> tower;
    ObjectHandle target;

    void Attack(GameObject* newTarget);
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    void Fire();

    // A fresh hit of the soldier's tower attack.
    Damager damager() const;
    // The tower attack's period, × ratioXSpeedAbility3 once skill 3 is bought.
    float timeAttack() const;
    // The animation speed of a shot: max(1, 1 / timeAttack).
    float attackSpeed() const;
    bool hasAbility1() const;
    bool hasAbility2() const;
    bool hasAbility4() const;

    // The rope arrow's callback: roots the victim when it can be rooted.
    static void RopeTarget(GameObject* victim);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SoldierArcher_Attack>& f) {
        f.Field("stateIdle", &SoldierArcher_Attack::stateIdle)
            .Field("stateAttack", &SoldierArcher_Attack::stateAttack)
            .Field("eventAttack", &SoldierArcher_Attack::eventAttack)
            .Field("arrowSource", &SoldierArcher_Attack::arrowSource)
            .Field("arrowHeadShotSource", &SoldierArcher_Attack::arrowHeadShotSource)
            .Field("arrowRopeSource", &SoldierArcher_Attack::arrowRopeSource)
            .Field("arrowSmoothSource", &SoldierArcher_Attack::arrowSmoothSource)
            .Field("arrowSmoothStraightSource", &SoldierArcher_Attack::arrowSmoothStraightSource)
            .Field("posAttack", &SoldierArcher_Attack::posAttack);
    }

private:
    const ArcherDatabase* archerDatabase() const;
    bool SkillBought(int skill) const;
    Vector3 AttackPoint() const;
    void FireArrow(const std::string& source, GameObject* victim, Damager hit, Damager::Callback onDamaged);
    void FireVolley(GameObject* victim);
    void FireRain(GameObject* victim);

    bool m_subscribed = false;
};

} // namespace lw
