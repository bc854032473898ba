#include "allies/pets/Pet_Data.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/IHeroData.h"
#include "data/EnumNames.h"
#include "data/HeroDatabase.h"
#include "data/PetData.h"
#include "data/PetDatabase.h"
#include "data/SourceLinks.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"

namespace lw {

void Pet_Data::Awake() {
    if (!database)
        database = SourceLinks<PetDatabase>::Find(gameObject()->name);
    if (!data && database && database->data)
        // The registry outlives every battle, so the record is shared without ownership.
        data = std::shared_ptr<const BaseData>(std::shared_ptr<const BaseData>(), database->data.get());
    Base_Data::Awake();
    // The pet is made once, not pooled: the room for the hit marks that ride
    // on it is made here, as the pools make it for their units.
    gameObject()->ReserveChildren(kChildRoom);
}

GameObject* Pet_Data::master() const {
    const HeroUI* s = slot.Get();
    return s ? s->hero.Get() : nullptr;
}

PetData* Pet_Data::pet() const {
    return current<PetData>();
}

const char* Pet_Data::petName() const {
    return database ? EnumName(database->petID).data() : "none";
}

void Pet_Data::Init() {
    // In place when it can: a pet that falls and returns allocates nothing.
    if (data && !(currentData && currentData->AssignFrom(*data)))
        currentData = data->Clone();
    GameObject* m = master();
    const Hero_Data* hero = m ? m->GetComponent<Hero_Data>() : nullptr;
    if (PetData* stats = pet(); stats && hero) {
        stats->maxHp *= 1 + hero->abilities.increaseHpPet;
        stats->damage *= 1 + hero->abilities.increaseDamagePet;
    }
    if (EventLog::Enabled()) {
        const IHeroData* link = m ? m->GetComponent<IHeroData>() : nullptr;
        const HeroDatabase* heroDatabase = link ? link->heroDatabase() : nullptr;
        EventLog::Record("pet_spawned",
                         {{"pet", petName()}, {"hero", heroDatabase ? EnumName(heroDatabase->heroID).data() : "none"}});
    }
}

} // namespace lw
