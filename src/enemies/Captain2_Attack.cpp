/*
 * Adds a sweeping skill to the plain melee attack. Animation events named eventSkill go to Sweep
 * and the others to the base class, and canAttack also refuses while a summon is running. Awake
 * fetches the summon component and the skill's finder, and either may be absent.
 */
#include "enemies/Captain2_Attack.h"

#include "battle/core/Dylan_ActiveSkill_FindTarget.h"
#include "enemies/Captain2_SummonAction.h"
#include "enemies/EnemyAreaBlow.h"
#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"

namespace lw {

void Captain2_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    summonAction = Handle<Captain2_SummonAction>(gameObject()->GetComponent<Captain2_SummonAction>());
    skillFindTarget = Handle<Dylan_ActiveSkill_FindTarget>(gameObject()->GetComponent<Dylan_ActiveSkill_FindTarget>());
}

void Captain2_Attack::OnAttackEvent(std::string_view clip, const SkeletonEvent& e) {
    if (e.name == eventSkill)
        Sweep();
    else
        Enemy_MeleeAttack::OnAttackEvent(clip, e);
}

bool Captain2_Attack::canAttack() const {
    const Captain2_SummonAction* s = summonAction.Get();
    // Without a summon component only the base rule decides.
    return Enemy_MeleeAttack::canAttack() && !(s && s->summoning());
}

int Captain2_Attack::Sweep() {
    Dylan_ActiveSkill_FindTarget* finder = skillFindTarget.Get();
    if (!finder)
        return 0;
    // Strike leaves the units it found in m_targets, a member so that its storage is reused from
    // one sweep to the next.
    const int hit = EnemyAreaBlow::Strike(*finder, this, damager(), m_targets);
    // Sounds follow the units found, not the hits returned: three found and two hit play three.
    for (size_t i = 0; i < m_targets.size(); ++i)
        EnemyDeath::PlayOneOf(sounds);
    return hit;
}

} // namespace lw
