#include "allies/pets/Boxer_Action.h"

#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/pets/Pet_Data.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Boxer_Action::Init() {
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy())
        StartCoroutine(IEAction());
}

float Boxer_Action::timeBuff() const {
    const Pet_Data* d = pet_Data.Get();
    const BoxerData* boxer = d ? d->current<BoxerData>() : nullptr;
    return boxer ? boxer->timeBuffDamage : 0;
}

Routine Boxer_Action::IEAction() {
    while (true) {
        co_await WaitForSeconds{Random::Game().Range(timeActionMin, timeActionMax)};
        Action();
    }
}

void Boxer_Action::Action() {
    PlaySkill(2);
}

void Boxer_Action::OnSkillEvent() {
    const Pet_Data* d = pet_Data.Get();
    GameObject* m = d ? d->master() : nullptr;
    if (Hero_BuffDamage* buff = m ? m->GetComponent<Hero_BuffDamage>() : nullptr) {
        buff->Buff(timeBuff());
        LogSkill("buff");
    }
}

} // namespace lw
