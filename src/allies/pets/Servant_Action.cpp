/*
 * Earns battle gold on a timer while the servant lives. The routine started by Init only plays the
 * gold clip; the money is added when an event of that clip reaches ProductGold, so a clip with two
 * events pays twice. Period and amount are read from the working stats at each use, not stored
 * here.
 */
#include "allies/pets/Servant_Action.h"

#include "allies/pets/Pet_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/state/GamePlay_Data.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void Servant_Action::Awake() {
    Pet_Skill::Awake();
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    if (GameObject* g = goldUnbent.Get())
        Extensions::PrepareSetOff(g);
}

void Servant_Action::Init() {
    Restart(IEAction());
}

float Servant_Action::timeLoad() const {
    const ServantData* servant = PetStats<ServantData>(pet_Data);
    return servant ? servant->timeGoldProduction : 0;
}

int Servant_Action::gold() const {
    const ServantData* servant = PetStats<ServantData>(pet_Data);
    return servant ? servant->goldProduction : 0;
}

Routine Servant_Action::IEAction() {
    co_await WaitUntil([] { return GamePlay_Data::WaveCurrent() > 0; });
    while (true) {
        co_await WaitForSeconds{timeLoad()};
        // Life is checked after the wait: a servant that is down skips this turn, and the loop
        // goes on to the next period.
        const Base_Healthy* h = base_Healthy.Get();
        if (h && h->IsLife())
            Action();
    }
}

void Servant_Action::Action() {
    PlaySkill(1);
}

void Servant_Action::ProductGold() {
    if (GameObject* g = goldUnbent.Get()) {
        g->SetActive(true);
        Extensions::SetOff(g, kGoldShown);
    }
    GamePlay_Data::ChangeMoney(gold());
    LogSkill("gold");
}

} // namespace lw
