/*
 * Chooses, attack by attack, between the plain animation and the skill of the Ducky_Action found
 * in Awake.
 */
#include "allies/pets/Ducky_Attack.h"

#include "allies/pets/Ducky_Action.h"
#include "allies/pets/Pet_Data.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void Ducky_Attack::Awake() {
    Pet_Attack::Awake();
    action = Handle<Ducky_Action>(gameObject()->GetComponent<Ducky_Action>());
}

void Ducky_Attack::Attack(GameObject* t) {
    // Calls the ally step directly, since Pet_Attack::Attack would also start the attack animation
    // before the roll.
    Ally_Attack::Attack(t);
    const DuckyData* ducky = PetStats<DuckyData>(pet_Data);
    Ducky_Action* skill = action.Get();
    if (t && ducky && skill && Extensions::GetRandomPercent(ducky->percentageIntrinsic)) {
        skill->Action(t);
        return;
    }
    PlayAttack();
}

} // namespace lw
