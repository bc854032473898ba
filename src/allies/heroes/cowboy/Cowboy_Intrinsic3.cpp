/*
 * Makes the companion in Awake, places it in Start, links and spawns it in Init, then sends it
 * after the hero on each move order. The pet handle gates all of this: when it is null, the later
 * steps return early.
 */
#include "allies/heroes/cowboy/Cowboy_Intrinsic3.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace lw {

void Cowboy_Intrinsic3::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    if (Ally_Motor* motor = hero_Motor.Get()) {
        Handle<Cowboy_Intrinsic3> self(this);
        motor->onMoveTo.Add([self](Vector3 point) {
            if (Cowboy_Intrinsic3* s = self.Get())
                s->OnMoveTo(point);
        });
    }
    // Checked only here, so an intrinsic unlocked after this object woke brings no companion until
    // a new hero object is made.
    const Hero_Data* d = hero_Data.Get();
    if (!d || !d->IsUnlockedIntrinsic(3) || petSource.empty())
        return;
    GameObject* copy = Templates::Instantiate(petSource, transform().position() + offset);
    if (!copy)
        return;
    m_pet = ObjectHandle(copy);
    pet_Motor = Handle<Ally_Motor>(copy->GetComponent<Ally_Motor>());
}

void Cowboy_Intrinsic3::Start() {
    // Placed again because the hero may have been moved since Awake.
    if (GameObject* p = m_pet.Get())
        p->transform().SetPosition(transform().position() + offset);
}

void Cowboy_Intrinsic3::Init() {
    GameObject* p = m_pet.Get();
    if (!p)
        return;
    const Hero_Data* d = hero_Data.Get();
    if (Pet_Data* link = p->GetComponent<Pet_Data>())
        link->heroUI(d ? d->heroUI() : nullptr);
    // Later spawns of the hero refresh the link above but must not initialise a companion already
    // in play.
    if (m_petSpawned)
        return;
    m_petSpawned = true;
    if (ObjectInit* init = p->GetComponent<ObjectInit>())
        init->Init();
}

void Cowboy_Intrinsic3::OnMoveTo(Vector3 point) {
    if (!m_pet.Get() || !gameObject()->activeInHierarchy())
        return;
    // Orders at 0 s and 0.1 s leave one step, due at 0.3 s; without the stop the companion would
    // also be sent to the first point.
    StopCoroutine(m_follow);
    m_follow = StartCoroutine(IEFollow(point));
}

Routine Cowboy_Intrinsic3::IEFollow(Vector3 point) {
    co_await WaitForSeconds{kFollowDelay};
    if (Ally_Motor* motor = pet_Motor.Get())
        motor->SetDestination(point + offset, nullptr, 1);
}

} // namespace lw
