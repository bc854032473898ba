/*
 * A coroutine sets the rhythm and the animation event does the work: IEAction starts the clip, and
 * OnSkillEvent looks up the master afresh and buffs him.
 */
#include "allies/pets/Boxer_Action.h"

#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/pets/Pet_Data.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Boxer_Action::Init() {
    Restart(IEAction());
}

float Boxer_Action::timeBuff() const {
    const BoxerData* boxer = PetStats<BoxerData>(pet_Data);
    return boxer ? boxer->timeBuffDamage : 0;
}

Routine Boxer_Action::IEAction() {
    while (true) {
        // The wait comes first, so no cheer falls within 25 s of the spawn.
        co_await WaitForSeconds{Random::Game().Range(timeActionMin, timeActionMax)};
        Action();
    }
}

void Boxer_Action::Action() {
    PlaySkill(2);
}

void Boxer_Action::OnSkillEvent() {
    GameObject* m = PetMaster(pet_Data);
    if (Hero_BuffDamage* buff = m ? m->GetComponent<Hero_BuffDamage>() : nullptr) {
        buff->Buff(timeBuff());
        LogSkill("buff");
    }
}

} // namespace lw
