#pragma once
// The element of one ice tower level object: the tower throws ice balls
// (BallIceTower) that freeze and then hurt up to `spead` targets at once,
// and by chance sends a tornado or a rolling snowball unit at its target.
//
// Attack(target)
// - The target is kept; stateAttack plays once on track 1 at max(1, 1 /
//   period), the period being the tower attack's.
// - hasAbility1 (a fresh roll): a pooled tornado of tornadoSource gets speed
//   2, a life of 4 s and the tower attack's opponent layers, and is sent at
//   the target (Tornado::SetTarget: it rolls back along the target's road
//   carrying the enemies it meets). Logged as the tower's "tornado" action.
// - Then hasAbility3 (a fresh roll), and only when the tower point stands on
//   the walkable area (NavMesh): a pooled snowball unit of snowballSource at
//   the point's position is sent at the target (Snowball::SetTarget), logged
//   as its "snowballUnit" action. A point off the area raises none.
// At the event eventAttack, Fire(): the tower attack's target list is taken
// once and each of its first min(length, spead) targets gets a pooled ball
// of weaponSource from posAttack armed with a fresh tower hit and
// timeFreeze: all balls of one attack leave at once.
// Rolls (game random, every read anew), with the skills bought
// (Tower::skillLevel):
// - hasAbility1: skill 1 and percentageAbility1 (+ percentageAbility2 with
//   skill 2) above an integer drawn in 0 to 99;
// - hasAbility3: skill 3 and percentageAbility3 above such an integer;
// - timeFreeze: 2 s; with skill 4, 1 + percentageAbility4 / 100 s.
// Frame loop only; an attack allocates nothing once its pools are warm.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "towers/TowerElement_Attack.h"

#include <string>

namespace lw {

class BaseAnimate;
class TowerPoint;
class Tower_Data;

class TowerIce_Attack final : public TowerElement_Attack {
public:
    static constexpr float kTornadoSpeed = 2;
    static constexpr float kTornadoLife = 4;
    static constexpr float kFreezeTime = 2;
    // The crowd the tower attack's search makes room for (see the wizard's).
    static constexpr size_t kCrowdRoom = 128;

    std::string stateAttack = "attack";
    std::string eventAttack = "attack";
    std::string weaponSource;
    ObjectHandle posAttack;
    int spead = 1;
    std::string tornadoSource;
    std::string snowballSource;
    Handle<BaseAnimate> animate;
    Handle<Tower_Data> tower_Data;
    ObjectHandle target;

    void Attack(GameObject* target) override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    void Fire();

    bool hasAbility1() const;
    bool hasAbility3() const;
    float timeFreeze() const;
    // The throw's animation speed: max(1, 1 / the tower attack's period).
    float attackSpeed() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerIce_Attack>& f) {
        f.Field("stateAttack", &TowerIce_Attack::stateAttack)
            .Field("eventAttack", &TowerIce_Attack::eventAttack)
            .Field("weaponSource", &TowerIce_Attack::weaponSource)
            .Field("posAttack", &TowerIce_Attack::posAttack)
            .Field("spead", &TowerIce_Attack::spead)
            .Field("tornadoSource", &TowerIce_Attack::tornadoSource)
            .Field("snowballSource", &TowerIce_Attack::snowballSource);
    }

protected:
    void OnAnimationEvent(TrackEntry& entry, const SkeletonEvent& event) override { OnEvent(entry, event); }

private:
    void SendTornado(GameObject* target);
    void SendSnowball(GameObject* target);
    void ThrowBall(GameObject* target);
    TowerPoint* towerPoint() const;
    void Log(const char* action) const;
};

} // namespace lw
