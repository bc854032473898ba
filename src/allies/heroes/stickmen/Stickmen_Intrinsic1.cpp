/*
 * Gives the hero a pet that keeps a fixed offset from him. Init creates it on the first spawn with
 * the intrinsic unlocked and places the same one again on later spawns, while each onMoveTo of the
 * hero's motor schedules a delayed walk.
 */
#include "allies/heroes/stickmen/Stickmen_Intrinsic1.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void Stickmen_Intrinsic1::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    if (Ally_Motor* m = hero_Motor.Get())
        m->onMoveTo.Add<&Stickmen_Intrinsic1::OnMoveTo>(this);
}

void Stickmen_Intrinsic1::Init() {
    const Hero_Data* d = hero_Data.Get();
    if (!d || !d->IsUnlockedIntrinsic(1))
        return;
    Action();
    GameObject* pet = m_pet.Get();
    if (!pet)
        return;
    // Position and slot link are set before activation and Init, so the pet starts up with both in
    // place.
    pet->transform().SetPosition(Extensions::ToPos2D(transform().position() + offset));
    if (Pet_Data* data = pet->GetComponent<Pet_Data>())
        data->heroUI(d->heroUI());
    if (!pet->activeSelf())
        pet->SetActive(true);
    if (ObjectInit* init = pet->GetComponent<ObjectInit>())
        init->Init();
}

void Stickmen_Intrinsic1::Action() {
    // A pet that still exists is kept, so repeated spawns do not add a second one.
    if (m_pet.Get() || petSource.empty())
        return;
    GameObject* pet = Templates::Instantiate(petSource);
    if (!pet)
        return;
    m_pet = ObjectHandle(pet);
    pet_Motor = Handle<Ally_Motor>(pet->GetComponent<Ally_Motor>());
}

void Stickmen_Intrinsic1::OnMoveTo(Vector3 next) {
    if (!m_pet.Get() || !gameObject()->activeInHierarchy())
        return;
    // Only the latest move counts: a second one within kFollowDelay drops the first before the pet
    // has set off.
    StopAllCoroutines();
    StartCoroutine(IEFollow(next));
}

Routine Stickmen_Intrinsic1::IEFollow(Vector3 next) {
    co_await WaitForSeconds{kFollowDelay};
    if (Ally_Motor* m = pet_Motor.Get())
        m->SetDestination(Extensions::ToPos2D(next + offset), nullptr, 1);
}

} // namespace lw
