/*
 * Starts a random attack animation for each attack order and lets that animation's event release
 * the chain lightning. Attack only plays the animation; OnEvent builds the shot later and reads
 * the target afresh, so a target lost in between means no shot. Awake has to find the animator
 * before Start can subscribe to it, and without an animator no event arrives and nothing is fired.
 */
#include "allies/heroes/arine/Arine_Attack.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/LightningElectric.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Arine_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
}

void Arine_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        // The listener keeps a handle instead of a raw this, so an event that comes after the
        // component is gone finds null and is dropped.
        Handle<Arine_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Arine_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Arine_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Arine_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    if (stateAttacks.empty())
        return;
    // The pick relies on the integer Range excluding its upper bound: with 3 states the index must
    // be 0, 1 or 2. The empty check above keeps an empty list from being indexed.
    const std::string& state = stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
    ForceAttack(animate.Get(), state);
}

void Arine_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack || std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    GameObject* t = target();
    if (!t)
        return;
    GameObject* root = posAttack.Get() ? posAttack.Get() : gameObject();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, root->transform().position());
    if (!shot)
        return;
    LightningElectric* chain = shot->GetComponent<LightningElectric>();
    // A spawned copy without the chain component is switched off, or it would stay active in the
    // scene with nothing driving it.
    if (!chain) {
        shot->SetActive(false);
        return;
    }
    // The copy is pooled and may carry values from an earlier shot, so each field is written, even
    // the empty ones, before Fire.
    chain->layerOpponent = LayerOpponent();
    if (const std::vector<MovementType>* kinds = typeTargets())
        chain->TypeTargets = *kinds;
    else
        chain->TypeTargets.clear();
    chain->damager = damager();
    chain->electricShockData = {};
    chain->stunData = StunData{hasStunAbility(), timeStunAbility()};
    chain->taker(this);
    chain->Fire(root, t, kSpread);
}

} // namespace lw
