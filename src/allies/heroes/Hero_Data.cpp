#include "allies/heroes/Hero_Data.h"

#include "battle/core/Base_Healthy.h"
#include "data/HeroData.h"
#include "data/HeroDatabase.h"
#include "data/SourceLinks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void Hero_Data::Awake() {
    if (!database)
        database = SourceLinks<HeroDatabase>::Find(gameObject()->name);
    if (!database)
        LW_LOG_ERROR("the hero object '" + gameObject()->name + "' was handed out by no hero definition");
    if (!data && database && database->data)
        // The registry outlives every battle, so the record is shared without ownership.
        data = std::shared_ptr<const BaseData>(std::shared_ptr<const BaseData>(), database->data.get());
    Base_Data::Awake();
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    if (database)
        abilities = database->GetEquipmentAbilities();
}

void Hero_Data::Init() {
    // Read once per object: the flags cannot change during a battle, and a
    // form swap or revival in a warm battle must not touch the store.
    if (!m_intrinsicsRead)
        ReadIntrinsics();
    // The level record is built at the first spawn and copied in place at
    // every later one: the hero's level and VIP rank stay as they are for
    // the battle, and a revival or form swap then allocates nothing.
    if (database && data && !m_fresh)
        m_fresh = database->GetData(data.get());
    if (m_fresh && (!currentData || !currentData->AssignFrom(*m_fresh)))
        currentData = m_fresh->Clone();
    if (HeroData* h = hero())
        h->timeReborn -= abilities.decreaseTimeRevivalHero;
    if (Base_Healthy* health = base_Healthy.Get())
        health->Init();
    KitInit();
}

HeroData* Hero_Data::hero() const {
    return current<HeroData>();
}

void Hero_Data::ReadIntrinsics() {
    for (int i = 0; i < 3; ++i)
        m_intrinsics[i] = database && database->IsUnlockedIntrinsic(i + 1);
    m_intrinsicsRead = true;
}

bool Hero_Data::IsUnlockedIntrinsic(int index) const {
    if (index < 1 || index > 3)
        return false;
    if (!m_intrinsicsRead)
        return database && database->IsUnlockedIntrinsic(index);
    return m_intrinsics[index - 1];
}

} // namespace lw
