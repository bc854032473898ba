/*
 * Decides at each attack, by a percentage roll, between the ring skill and the ordinary attack
 * clip.
 */
#include "allies/pets/Shaker_Attack.h"

#include "allies/pets/Pet_Data.h"
#include "allies/pets/Shaker_Action.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void Shaker_Attack::Awake() {
    Pet_Attack::Awake();
    action = Handle<Shaker_Action>(gameObject()->GetComponent<Shaker_Action>());
}

void Shaker_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    const ShakerData* shaker = PetStats<ShakerData>(pet_Data);
    Shaker_Action* skill = action.Get();
    // The roll comes last in the condition, so without ShakerData or the skill no chance is drawn
    // and the ordinary attack plays.
    if (shaker && skill && Extensions::GetRandomPercent(shaker->percentageIntrinsic)) {
        skill->Action(t->transform().position());
        return;
    }
    PlayAttack();
}

} // namespace lw
