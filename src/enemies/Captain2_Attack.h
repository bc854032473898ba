#pragma once
// The captain's blows: the plain melee blow of Enemy_MeleeAttack on
// eventAttack, and on eventSkill a sweep that hits every opponent its
// skill finder holds (one of `sounds` for each unit found). It does not
// start a blow while its summoning clip plays.

#include "enemies/Enemy_MeleeAttack.h"

#include <vector>

namespace lw {

class Captain2_SummonAction;
class Dylan_ActiveSkill_FindTarget;

class Captain2_Attack : public Enemy_MeleeAttack {
public:
    std::string eventSkill = "skill";
    Handle<Captain2_SummonAction> summonAction;
    Handle<Dylan_ActiveSkill_FindTarget> skillFindTarget;

    bool canAttack() const override;
    // The sweep (the eventSkill handler); the number of units hit.
    int Sweep();

    void Awake() override;

    static void Reflect(Fields<Captain2_Attack>& f) {
        ReflectMelee(f);
        f.Field("eventSkill", &Captain2_Attack::eventSkill);
    }

protected:
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
