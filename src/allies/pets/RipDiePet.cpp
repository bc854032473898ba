/*
 * Counts down on a grave and then brings its pet back. Setup may be called again on a reused
 * grave, so it stops the old countdown and empties the bar before starting a new one. The routine
 * reads the revive time once, at its start, and looks the pet up again through its handle after
 * the wait, since the pet may have gone meanwhile.
 */
#include "allies/pets/RipDiePet.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/pets/Pet_Data.h"
#include "battle/core/ObjectInit.h"
#include "battle/hud/HeroTable.h"
#include "data/PetData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

namespace lw {
namespace {

// The pool's own source wins and the hero table's is the fallback; with neither the result is null
// and the pet returns without the effect.
GameObject* RipDiePetRebornSource() {
    PoolingManager* pool = PoolingManager::Instance();
    GameObject* source = pool ? pool->FindSource("Reborn") : nullptr;
    if (!source)
        if (HeroTable* table = HeroTable::Instance())
            source = table->sourceReborn.Get();
    return source;
}

} // namespace

void RipDiePet::Setup(GameObject* pet) {
    StopAllCoroutines();
    Show(0);
    StartCoroutine(IEAction(ObjectHandle(pet)));
}

void RipDiePet::Show(float fraction) {
    m_fill = fraction;
    if (GameObject* bar = load.Get()) {
        Transform& t = bar->transform();
        t.SetLocalScale({fraction, t.localScale().y, t.localScale().z});
    }
}

Routine RipDiePet::IEAction(ObjectHandle pet) {
    const GameObject* p = pet.Get();
    const Pet_Data* data = p ? p->GetComponent<Pet_Data>() : nullptr;
    const PetData* stats = data ? data->pet() : nullptr;
    float revive = stats ? stats->timeReborn : 0;
    float t = 0;
    // A revive time of 0 skips the loop, so the division below never sees 0. With 4 s, the bar
    // shows 0.25 at t = 1.
    while (t < revive) {
        Show(t / revive);
        t += Time::deltaTime();
        co_await WaitNextFrame{};
    }
    Show(1);
    if (GameObject* back = pet.Get()) {
        // The pet is switched on before Init because Pet_Skill::Restart starts a skill routine
        // only on an active object.
        back->SetActive(true);
        if (ObjectInit* init = back->GetComponent<ObjectInit>())
            init->Init();
        const Pet_Data* link = back->GetComponent<Pet_Data>();
        if (GameObject* master = link ? link->master() : nullptr) {
            Ally_Motor* motor = master->GetComponent<Ally_Motor>();
            const Ally_Attack* attack = master->GetComponent<Ally_Attack>();
            if (motor && attack)
                motor->onMoveTo.Invoke(attack->posStand);
        }
        if (GameObject* source = RipDiePetRebornSource())
            if (GameObject* effect =
                    PoolingManager::GetObjectPooled(source, back->transform().position() + Vector3{0, -0.1f, -0.1f}))
                Extensions::SetOff(effect, kRebornEffectTime);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
