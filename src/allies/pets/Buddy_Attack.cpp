#include "allies/pets/Buddy_Attack.h"

#include "allies/pets/Pet_Data.h"
#include "battle/core/IBurn.h"
#include "data/PetData.h"
#include "platform/GameObject.h"

namespace lw {

void Buddy_Attack::Hit(GameObject* t) {
    ObjectHandle victim(t);
    DirectHit(t);
    const BuddyData* buddy = PetStats<BuddyData>(pet_Data);
    // The hit may have taken the target out of play.
    GameObject* still = victim.Get();
    if (buddy && still)
        if (IBurn* burn = still->GetComponent<IBurn>())
            burn->Burn(kBurnId, buddy->damageBurn, buddy->timeBurn);
}

} // namespace lw
