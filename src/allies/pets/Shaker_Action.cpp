/*
 * Drops a damage ring at a spot fixed in advance: Action stores the position and plays the clip,
 * and the clip's event spawns the ring there, even if the target has moved on.
 */
#include "allies/pets/Shaker_Action.h"

#include "allies/Ally_Attack.h"
#include "allies/pets/Pet_Data.h"
#include "allies/pets/ShakerCircle.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Shaker_Action::Awake() {
    Pet_Skill::Awake();
    attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
}

float Shaker_Action::timeAction() const {
    const ShakerData* shaker = PetStats<ShakerData>(pet_Data);
    return shaker ? shaker->timeActionIntrinsic : 0;
}

void Shaker_Action::Action(Vector3 at) {
    position = at;
    PlaySkill(2);
}

void Shaker_Action::OnSkillEvent() {
    if (weaponSource.empty())
        return;
    GameObject* o = ProjectileSources::Spawn(weaponSource, position);
    ShakerCircle* ring = o ? o->GetComponent<ShakerCircle>() : nullptr;
    if (!ring) {
        // An object without a ShakerCircle is switched off again, so it does not stay in the
        // scene.
        if (o)
            o->SetActive(false);
        return;
    }
    // Damage and target kinds are set before Action, replacing what a pooled ring may still hold
    // from an earlier use.
    ring->damager = Damager(petDamage());
    if (const Ally_Attack* a = attack.Get())
        ring->TypeTargets = a->TypeTargets;
    ring->Action(timeAction());
    LogSkill("ring");
}

} // namespace lw
