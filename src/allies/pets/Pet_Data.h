#pragma once
// A pet's stats and its link to its master: the hero slot whose hero it
// follows and serves.
//
// Contract
// - When the object wakes: `database` is the pet definition that handed out
//   the object's template (SourceLinks by the object's name; a pet made
//   otherwise has none). A template without its own "data" takes the
//   definition's authored record (never changed). The pet's object makes
//   room for the hit marks that ride on it (it is made once, not pooled).
// - heroUI is set by whoever links the pet to a hero (the hero's pet link,
//   a hero kit's companion); master() is that slot's current hero object,
//   null while no slot is set or the slot has none.
// - Init (every spawn, a rebirth included): currentData = a copy of the
//   record; with a master, maxHp x (1 + increaseHpPet) and damage x (1 +
//   increaseDamagePet) of the master's equipment bonuses. Without a master
//   the copy stays as authored; a later link changes nothing until the next
//   spawn. The pet level of the player data does not enter the stats.
//   The event log gets "pet_spawned" (pet, hero).
// - Frame loop only.

#include "battle/core/Base_Data.h"
#include "battle/core/IObjectInit.h"
#include "battle/hud/HeroUI.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class PetData;
class PetDatabase;

class Pet_Data : public Base_Data, public IObjectInit {
public:
    static constexpr int kChildRoom = 8;

    const PetDatabase* database = nullptr;
    Handle<HeroUI> slot;

    HeroUI* heroUI() const { return slot.Get(); }
    void heroUI(HeroUI* value) { slot = Handle<HeroUI>(value); }
    GameObject* master() const;
    PetData* pet() const;
    // The pet's kind name for logs ("none" without a definition).
    const char* petName() const;

    void Init() override;
    void Awake() override;

    static void Reflect(Fields<Pet_Data>& f) { ReflectBase(f); }
};

// The pet's working stats as a T (null without the pet, its stats or of another kind).
template <class T> T* PetStats(const Handle<Pet_Data>& pet) {
    const Pet_Data* d = pet.Get();
    return d ? d->current<T>() : nullptr;
}

// The pet's master (null without one).
inline GameObject* PetMaster(const Handle<Pet_Data>& pet) {
    const Pet_Data* d = pet.Get();
    return d ? d->master() : nullptr;
}

} // namespace lw
