#pragma once
// Pets in the tower crowd (TowerCrowd.h) for the allocation test and the
// benchmark: one of each pet kind whose shots are shipped, standing without
// a master on the road's middle passes, where the walkers meet them. Their
// hp is lowered and their revive time shortened so that the walkers knock
// them down and they come back from their pooled graves again and again;
// the servant pays (a wave counts as called) and the shaker drops its rings
// of oars more often than it would. The ducky waits for the ice tower's rolling snowball. No test
// framework here.

#include "allies/AllyComponents.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "data/PetData.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

#include <vector>

namespace lw::petcrowd {

inline constexpr float kPetHp = 2500;
inline constexpr float kPetReborn = 3;
inline constexpr int kHeldWalkerRoom = 32;
// Often enough that a ring or two lies on the road in any ten seconds.
inline constexpr float kShakerChance = 60;

// Adds the pets to a crowd built by towercrowd::Build (its content loaded);
// empty when a pet template did not load. A walker a pet holds stands
// under the crowd's forty towers and carries more hit marks at once than a
// pooled unit has room for (one growth per walker, which the warm-up cannot
// take all 300 walkers through): the walkers get that room first.
inline std::vector<ObjectHandle> Add(const std::vector<ObjectHandle>& walkers) {
    for (const ObjectHandle& h : walkers)
        if (GameObject* w = h.Get())
            w->ReserveChildren(kHeldWalkerRoom);
    RegisterAllyComponents();
    GamePlay_Data::SetWaveCurrent(1);
    std::vector<ObjectHandle> pets;
    const float rows[] = {1.5f, -1.5f};
    int i = 0;
    for (const std::unique_ptr<PetDatabase>& d : ResourcesData::Instance()->petDatabases) {
        if (!d || d->petID == PetID::ducky)
            continue;
        if (auto* stats = dynamic_cast<PetData*>(d->data.get())) {
            stats->maxHp = kPetHp;
            stats->timeReborn = kPetReborn;
        }
        if (auto* shaker = dynamic_cast<ShakerData*>(d->data.get()))
            shaker->percentageIntrinsic = kShakerChance;
        float y = rows[i % 2];
        float x = -8.f + float(i / 2) * 3.2f;
        GameObject* pet = Templates::Instantiate(d->GetSource(), Vector3{x, y, y});
        if (!pet)
            return {};
        if (ObjectInit* init = pet->GetComponent<ObjectInit>())
            init->Init();
        pets.push_back(ObjectHandle(pet));
        ++i;
    }
    return pets;
}

} // namespace lw::petcrowd
