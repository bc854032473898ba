/*
 * Ties a hero to its pet: it makes the equipped pet or takes one handed over, reads the bonuses
 * the hero's other components use, and sends the pet after the hero's moves. Start subscribes to
 * the motor, each move order is stored by Follow, and Update passes it to the pet's motor after a
 * delay. SetPet is the one place where the pet and what is derived from it change.
 */
#include "allies/heroes/Hero_Pet.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/Base_Data.h"
#include "battle/core/ObjectInit.h"
#include "data/HeroDatabase.h"
#include "data/PetData.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace lw {

void Hero_Pet::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
}

void Hero_Pet::Start() {
    if (GameObject* hint = petHintObj.Get())
        hint->SetActive(false);
    if (Ally_Motor* motor = hero_Motor.Get()) {
        // The callback holds a handle, not a bare pointer, so it does nothing once this component
        // is gone.
        Handle<Hero_Pet> self(this);
        motor->onMoveTo.Add([self](Vector3 p) {
            if (Hero_Pet* h = self.Get())
                h->Follow(p);
        });
    }
    // A form that takes over from another starts with the pet it was handed.
    if (!initPet || petObject.Get())
        return;
    const Hero_Data* data = hero_Data.Get();
    if (!data || !data->database)
        return;
    const PetDatabase* petDatabase = ResourcesData::GetPetDatabase(data->database->petEquipped());
    if (!petDatabase || petDatabase->source.empty())
        return;
    GameObject* copy = Templates::Instantiate(petDatabase->GetSource(), transform().position() + offset());
    if (!copy)
        return;
    // Linked before Init runs, so the hint's handlers are already registered and the pet knows its
    // hero's slot.
    SetPet(copy);
    if (ObjectInit* init = copy->GetComponent<ObjectInit>())
        init->Init();
}

// Measured at each use from the marker's current place; without a marker the pet shares the hero's
// point.
Vector3 Hero_Pet::offset() const {
    const GameObject* p = posPet.Get();
    return p ? p->transform().position() - transform().position() : Vector3{};
}

void Hero_Pet::SetPet(GameObject* newPet) {
    // The old pet may live on, so its handlers are removed first; otherwise it would go on
    // updating this hero's hint.
    if (GameObject* old = petObject.Get())
        if (ObjectInit* init = old->GetComponent<ObjectInit>()) {
            init->onObjectInited.Remove(m_inited);
            init->onObjectDestroyed.Remove(m_destroyed);
        }
    m_inited = m_destroyed = 0;
    // Reset before the new pet is read, so a pet of another kind, or null, leaves no bonus of the
    // last one.
    burnData = {};
    percentageHpIncrease = 0;
    petObject = ObjectHandle(newPet);
    pet_Data = nullptr;
    pet_Motor = nullptr;
    if (newPet) {
        if (ObjectInit* init = newPet->GetComponent<ObjectInit>()) {
            Handle<Hero_Pet> self(this);
            auto hint = [self] {
                if (Hero_Pet* h = self.Get())
                    h->UpdateHint();
            };
            m_inited = init->onObjectInited.Add(hint);
            m_destroyed = init->onObjectDestroyed.Add(hint);
        }
        pet_Data = Handle<Base_Data>(newPet->GetComponent<Base_Data>());
        pet_Motor = Handle<Ally_Motor>(newPet->GetComponent<Ally_Motor>());
        if (Pet_Data* link = newPet->GetComponent<Pet_Data>())
            link->heroUI(hero_Data.Get() ? hero_Data.Get()->heroUI() : nullptr);
        // Each cast yields null for another kind of pet, so only the matching bonus is set.
        if (const Base_Data* d = pet_Data.Get()) {
            if (const BuddyData* buddy = d->current<BuddyData>())
                burnData = {buddy->damageBurn, buddy->timeBurn};
            if (const GobestData* gobest = d->current<GobestData>())
                percentageHpIncrease = gobest->hpIncreaseIntrinsic;
        }
    }
    UpdateHint();
}

// Read from the pet's current stats on each call rather than stored by SetPet as the other bonuses
// are.
float Hero_Pet::xSpeedBunny() const {
    const Base_Data* d = pet_Data.Get();
    const BunnyData* bunny = d ? d->current<BunnyData>() : nullptr;
    return bunny ? bunny->xSpeedMovement : 1.0f;
}

void Hero_Pet::UpdateHint() {
    GameObject* hint = petHintObj.Get();
    if (!hint)
        return;
    const GameObject* p = petObject.Get();
    const ObjectInit* init = p ? p->GetComponent<ObjectInit>() : nullptr;
    hint->SetActive(init && init->activate);
}

void Hero_Pet::Follow(Vector3 point) {
    if (!petObject.Get())
        return;
    // An inactive hero cannot count on Update for the delay, so the order goes out at once.
    if (!gameObject()->activeInHierarchy()) {
        if (Ally_Motor* m = pet_Motor.Get())
            m->SetDestination(point + offset(), nullptr, 1);
        return;
    }
    // There is one pending order: a new move within the delay replaces the point and restarts the
    // wait.
    m_followPending = true;
    m_followAt = Time::time() + kFollowDelay;
    m_followPoint = point;
}

void Hero_Pet::Update() {
    // The small margin lets an order count as due despite rounding in the time.
    if (!m_followPending || Time::time() + 1e-4 < m_followAt)
        return;
    m_followPending = false;
    if (Ally_Motor* m = pet_Motor.Get())
        m->SetDestination(m_followPoint + offset(), nullptr, 1);
}

} // namespace lw
