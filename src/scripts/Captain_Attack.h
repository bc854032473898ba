#pragma once
// The Captain's fire: he shoots at an opponent near him and calls enemies
// onto the roads when it stands further off.
//
// Contract
// - Finder: range 8 around his own position, every kind of movement, no
//   extension; layerOpponent and typeFindTarget from the template.
// - Init (spawn) starts the attack routine: after the end of the frame,
//   forever, the best target: Attack(target) and 6 s, or 0.5 s without one
//   (game time).
// - Attack(target): keeps the target; when it is nearer than rangeFire (3D)
//   stateAttack once on track 1, else stateSummon once on track 1.
// - Every event of stateAttack fires a pooled bullet of weaponSource from
//   posAttack at the kept target (a damager of kDamage, an offset uniform in
//   [-0.5, 0.5] × [-0.2, 0.2]) with "shoot"; every event of stateSummon
//   plays "captain_summon_1" or "_2" and starts a summon: three times, each
//   followed by 1 s of game time, one dataSummon enemy on every road of
//   `roads` (indices among the map's normal roads; empty: every normal
//   road), on a random lane from its first point at distance 0 (one more
//   in the enemy count each, by "captain_summon"). Without a skeleton to play the
//   clip the shot or the summon happens at once.
// - IsAttack(): stateAttack or stateSummon plays on track 1.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/IObjectInit.h"
#include "enemies/Enemy_Data.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class EnemyDatabase;
struct SkeletonEvent;
class TrackEntry;

class Captain_Attack final : public Base_FindTarget, public IObjectInit {
public:
    static constexpr float kRange = 8;
    static constexpr float kDamage = 3500;
    static constexpr float kAttackWait = 6;
    static constexpr float kSearchWait = 0.5f;
    static constexpr int kSummons = 3;
    static constexpr float kSummonGap = 1;

    float rangeFire = 5;
    std::string stateAttack = "attack";
    std::string stateSummon = "summon";
    std::string weaponSource;
    ObjectHandle posAttack;
    std::vector<int> roads;
    const EnemyDatabase* dataSummon = nullptr;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    bool IsAttack();
    void Attack(GameObject* target);
    GameObject* target() const { return m_target.Get(); }

    void Init() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Captain_Attack>& f) {
        ReflectBase(f);
        f.Field("rangeFire", &Captain_Attack::rangeFire)
            .Field("stateAttack", &Captain_Attack::stateAttack)
            .Field("stateSummon", &Captain_Attack::stateSummon)
            .Field("weaponSource", &Captain_Attack::weaponSource)
            .Field("posAttack", &Captain_Attack::posAttack)
            .Field("roads", &Captain_Attack::roads)
            .Field("dataSummon", &Captain_Attack::dataSummon);
    }

private:
    Routine IEAttack();
    Routine IESummon();
    void OnEvent(TrackEntry& entry);
    void Fire();
    void StartSummon();
    void SummonOnce();

    Handle<BaseAnimate> m_animate;
    ObjectHandle m_target;
};

} // namespace lw
