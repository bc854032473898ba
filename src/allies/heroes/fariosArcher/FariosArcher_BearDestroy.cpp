/*
 * Turns a knock-down into a change of form. Start hooks OnKnockedDown to the health component's
 * event; that plays the fall and passes its length to IEHandOver, which waits that long before
 * asking the hero's slot for the replacement.
 */
#include "allies/heroes/fariosArcher/FariosArcher_BearDestroy.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

void FariosArcher_BearDestroy::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void FariosArcher_BearDestroy::Start() {
    if (Base_Healthy* h = base_Healthy.Get()) {
        Handle<FariosArcher_BearDestroy> self(this);
        h->onKnockedDown.Add([self] {
            if (FariosArcher_BearDestroy* d = self.Get())
                d->OnKnockedDown();
        });
    }
}

void FariosArcher_BearDestroy::OnKnockedDown() {
    // Stays 0 without an animator, a state name or a track entry, and the hand-over then waits for
    // no clip.
    float length = 0;
    if (BaseAnimate* a = animate.Get()) {
        // Must come before SetAnimation, or it would wipe the death clip as well.
        a->ClearTracks();
        if (!stateDie.empty())
            if (TrackEntry* e = a->SetAnimation(stateDie, 1, false))
                length = e->animationDuration();
    }
    // An empty list is skipped, as there would be no valid index to draw.
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
    BattleServices().PlaySound("fariosArcher_bearDie");
    StartCoroutine(IEHandOver(length));
}

Routine FariosArcher_BearDestroy::IEHandOver(float time) {
    co_await WaitForSeconds{time};
    const Hero_Data* d = hero_Data.Get();
    HeroUI* slot = d ? d->heroUI() : nullptr;
    // Without its slot the bear has nobody to hand over to: it stays down.
    if (!slot || fariosArcherSource.empty())
        co_return;
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    slot->ReplaceHero(fariosArcherSource, transform().position());
}

} // namespace lw
