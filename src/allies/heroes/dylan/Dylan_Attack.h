#pragma once
// Dylan's attack: a melee fighter with a heavy area blow on a chance, a
// charged shot that doubles his reach while loaded, and skeleton soldiers
// raised up to a limit.
//
// Contract
// - range(): the attack record's range, x 2 while the charged shot is
//   loaded and intrinsic 2 is unlocked (targeting, the leash and the
//   approach all read it).
// - ChooseAttack, first match: the heavy blow (`stateIntrinsic1`) when
//   intrinsic 1 rolls percentageIntrinsic1; the charged shot
//   (`stateIntrinsic2`) when loaded and intrinsic 2 is unlocked; the summon
//   (`stateIntrinsic3`) when intrinsic 3 rolls percentageIntrinsic3 and
//   fewer than countSpawnMaxIntrinsic3 soldiers live; else one of
//   `stateAttacks` at random. Attack(target) forces it once on track 1 at
//   max(1, 1 / timeAttack).
// - At `eventAttack`, by the animation that raised it: a normal attack
//   with a target gives it a new hero hit record, a stun roll (2 s) and
//   "sword{1..3}"; the heavy blow gives every target of the intrinsic-1
//   finder its own record x xDamageIntrinsic1 and stun roll; the charged
//   shot with a target gives it a record and a stun roll, "shoot", and
//   unloads (LoadIntrinsic2).
// - At `eventSpawn` during `stateIntrinsic3`: countSpawnIntrinsic3 pooled
//   copies of `childSource` evenly around Dylan, 0.5 away (angle i x 360 / n
//   in whole degrees), each Apear()ed and counted until its despawn; the
//   summon stops when the count reaches countSpawnMaxIntrinsic3.
// - LoadIntrinsic2: unloaded, any pending reload cancelled, reloaded
//   (ActiveIntrinsic2) timeIntrinsic2 s of game time later. The charge is
//   kept across spawns; a new hero object starts loaded.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class Dylan_Intrinsic1_FindTarget;

class Dylan_Attack : public Hero_Attack {
public:
    static constexpr float kSpawnRadius = 0.5f;

    std::vector<std::string> stateAttacks;
    std::string stateIntrinsic1;
    std::string stateIntrinsic2;
    std::string stateIntrinsic3;
    std::string eventAttack;
    std::string eventSpawn;
    std::string childSource;
    bool intrinsic2Ready = true;
    Handle<CharacterAnimate> animate;
    Handle<Dylan_Intrinsic1_FindTarget> intrinsic1_FindTarget;
    int32_t skeletonSoldierCountCurrent = 0;

    float range() const override;
    void ResetTarget() override;
    void Attack(GameObject* target) override;
    const std::string& ChooseAttack() const;
    void LoadIntrinsic2();
    void ActiveIntrinsic2();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Dylan_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Dylan_Attack::stateAttacks)
            .Field("stateIntrinsic1", &Dylan_Attack::stateIntrinsic1)
            .Field("stateIntrinsic2", &Dylan_Attack::stateIntrinsic2)
            .Field("stateIntrinsic3", &Dylan_Attack::stateIntrinsic3)
            .Field("eventAttack", &Dylan_Attack::eventAttack)
            .Field("eventSpawn", &Dylan_Attack::eventSpawn)
            .Field("childSource", &Dylan_Attack::childSource);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void Blow(GameObject* victim, float multiply);
    void Summon();

    float m_reloadLeft = 0;
    std::vector<GameObject*> m_targets;
};

} // namespace lw
