/*
 * Chooses targets when the skill starts and burns them when the animation says so: Action fills
 * the list and plays the clip, and OnSkillEvent walks that list.
 */
#include "scripts/VermanMap5_BuffHellFire.h"

#include "battle/core/IHellFire.h"
#include "platform/GameObject.h"

namespace lw {

void VermanMap5_BuffHellFire::Awake() {
    VermanMap5_Skill::Awake();
    // Room for the cap that Action enforces, so filling the list never reallocates.
    targets.reserve(kMaxTargets);
}

bool VermanMap5_BuffHellFire::Action() {
    targets.clear();
    for (GameObject* unit : FindTargets()) {
        if (targets.size() == kMaxTargets)
            break;
        targets.emplace_back(unit);
    }
    if (targets.empty())
        return false;
    PlaySkill();
    return true;
}

void VermanMap5_BuffHellFire::OnSkillEvent() {
    for (const ObjectHandle& t : targets)
        if (GameObject* unit = t.Get(); unit && unit->activeInHierarchy())
            if (IHellFire* fire = unit->GetComponent<IHellFire>())
                fire->HellFire(kHellFireTime);
}

} // namespace lw
