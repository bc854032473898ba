/*
 * Adds a freeze to the shared direct hit.
 */
#include "allies/pets/Frozen_Attack.h"

#include "allies/pets/Pet_Data.h"
#include "battle/core/IFreeze.h"
#include "data/PetData.h"
#include "platform/GameObject.h"

namespace lw {

void Frozen_Attack::Hit(GameObject* t) {
    // The hit may take the target out of play, so the freeze goes through this handle and not
    // through t.
    ObjectHandle victim(t);
    DirectHit(t);
    const FrozenData* frozen = PetStats<FrozenData>(pet_Data);
    GameObject* still = victim.Get();
    if (frozen && still)
        if (IFreeze* freeze = still->GetComponent<IFreeze>())
            freeze->Freeze(frozen->timeFreeze);
}

} // namespace lw
