/*
 * Action only remembers the target and starts the clip; the snowball is made later, in
 * OnSkillEvent, from the target, layers and damage that hold at that moment.
 */
#include "allies/pets/Ducky_Action.h"

#include "allies/Ally_Attack.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/Damager.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ISnowBall.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Ducky_Action::Awake() {
    Pet_Skill::Awake();
    attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
}

float Ducky_Action::timeLife() const {
    const DuckyData* ducky = PetStats<DuckyData>(pet_Data);
    return ducky ? ducky->timeBallIntrinsic : 0;
}

void Ducky_Action::Action(GameObject* t) {
    // Kept as a handle because the target may leave play before the event comes.
    target = ObjectHandle(t);
    PlaySkill(2);
}

void Ducky_Action::OnSkillEvent() {
    GameObject* t = target.Get();
    const Ally_Attack* a = attack.Get();
    if (!t || !a || weaponSource.empty())
        return;
    // The ball starts at the target's position, not at the ducky's.
    GameObject* shot = ProjectileSources::Spawn(weaponSource, t->transform().position());
    ISnowBall* ball = shot ? shot->GetComponent<ISnowBall>() : nullptr;
    if (!ball) {
        // A template without an ISnowBall is switched off again.
        if (shot)
            shot->SetActive(false);
        return;
    }
    ball->SetTarget(t, a->LayerOpponent(), timeLife(), Damager(petDamage()));
    LogSkill("snowball");
}

} // namespace lw
