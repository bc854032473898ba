/*
 * A guard coroutine watches the master; once his fall has lasted and his revival countdown runs,
 * it plays the skill, spends the angel's own hp and despawns it after the clip. The revival itself
 * runs beside that coroutine: the skill animation's event reaches OnSkillEvent, which sends out a
 * ball whose arrival callback cuts the countdown short. Both paths check the master for
 * themselves, since he may be up again between the start of the skill and its event.
 */
#include "allies/pets/Angel_Action.h"

#include "allies/pets/Pet_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IHealthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/hud/HeroUI.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Angel_Action::Awake() {
    Pet_Skill::Awake();
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void Angel_Action::Init() {
    Restart(IEGuard());
}

bool Angel_Action::MasterAlive() const {
    const GameObject* m = PetMaster(pet_Data);
    const IHealthy* h = m ? m->GetComponent<IHealthy>() : nullptr;
    // No master (or one without health) is never down.
    return !h || h->IsLife();
}

bool Angel_Action::MasterCountingDown() const {
    const Pet_Data* d = pet_Data.Get();
    const HeroUI* slot = d ? d->heroUI() : nullptr;
    const HeroUI_Reborn* reborn = slot ? slot->rebornManager.Get() : nullptr;
    return reborn && reborn->counting();
}

Routine Angel_Action::IEGuard() {
    co_await WaitEndOfFrame{};
    while (true) {
        co_await WaitUntil([this] { return !MasterAlive(); });
        co_await WaitForSeconds{kWait};
        // A master who stays down without a countdown is looked at again after each further kWait,
        // so a countdown that starts late is still noticed.
        if (MasterAlive() || !MasterCountingDown())
            continue;
        co_await WaitEndOfFrame{};
        const Base_Healthy* own = base_Healthy.Get();
        // This ends the guard; it takes another Init to start it again.
        if (!own || !own->IsLife())
            co_return;
        LogSkill("revive");
        TrackEntry* e = PlaySkill(1);
        // The length is read before the wait so that the track entry is not used after it; without
        // an entry the despawn follows with no clip to wait for.
        float clip = e ? e->animationDuration() : 0;
        if (Base_Healthy* h = base_Healthy.Get())
            h->SetCurrentHp(0);
        co_await WaitForSeconds{clip};
        if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
            init->DestroyObject();
        co_return;
    }
}

void Angel_Action::OnSkillEvent() {
    if (MasterAlive())
        return;
    GameObject* m = PetMaster(pet_Data);
    const GameObject* from = posAttack.Get();
    GameObject* ball =
        m && !ballSource.empty()
            ? ProjectileSources::Spawn(ballSource, from ? from->transform().position() : transform().position())
            : nullptr;
    TargetMove* move = ball ? ball->GetComponent<TargetMove>() : nullptr;
    if (!move) {
        // A spawned object that cannot home on the master is switched off, or it would stay in
        // play at the spawn point.
        if (ball)
            ball->SetActive(false);
        return;
    }
    // The callback runs on arrival, when the slot or the ball may be gone, so it captures handles
    // and resolves them there.
    ObjectHandle flying(ball);
    Handle<HeroUI> slot(pet_Data.Get()->heroUI());
    move->SetTarget(m, [slot, flying] {
        if (HeroUI* s = slot.Get())
            if (HeroUI_Reborn* reborn = s->rebornManager.Get())
                reborn->SkipReborn();
        if (GameObject* b = flying.Get())
            b->SetActive(false);
    });
}

} // namespace lw
