/*
 * Chooses between a rocket attack and a close-range throw, plays the matching animation and
 * creates the projectile when that animation raises an event. The animation name links the two
 * halves: ChooseAttack returns it, and OnEvent compares it to decide between FireRocket and
 * ThrowAxit. The throw is limited by canSpawnAxit and m_axitWait, which ChooseAttack sets and
 * Update counts down. Both projectiles come from a pool and are filled in completely before they
 * are released.
 */
#include "allies/heroes/bloon/Bloon_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/BloonDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/Axit.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RocketTwisted.h"

#include <algorithm>

namespace lw {
namespace {

// ChooseAttack returns a reference, so its empty answer needs a string that outlives the call.
const std::string kBloonAttackNone;

} // namespace

void Bloon_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
}

void Bloon_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Bloon_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            if (Bloon_Attack* s = self.Get())
                s->OnEvent(e.animationName());
        });
    }
}

void Bloon_Attack::Update() {
    Hero_Attack::Update();
    if (canSpawnAxit)
        return;
    // With the default wait of 7 and updates of 0.5 s, the throw is ready again on the 14th
    // update. Time is game time, so the wait stretches whenever game time slows.
    m_axitWait -= Time::deltaTime();
    if (m_axitWait <= 0)
        ActiveSpawnExit();
}

float Bloon_Attack::rangeRocket() const {
    const Hero_Data* d = hero_Data.Get();
    const BloonData* bloon = d ? d->current<BloonData>() : nullptr;
    // The data value is an addition to the base of 1: 0.25 gives a range of 1.25, not 0.25.
    return bloon && d->IsUnlockedIntrinsic(2) ? 1 + bloon->xRangeIntrinsic2 : 1.0f;
}

bool Bloon_Attack::bounce() const {
    const Hero_Data* d = hero_Data.Get();
    return d && d->IsUnlockedIntrinsic(3);
}

void Bloon_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

const std::string& Bloon_Attack::ChooseAttack(GameObject* t) {
    // Choosing the throw is what spends it, before the animation has played, so call this only for
    // an attack that will really be played. The distance test is strict: a target at exactly 2
    // gets an ordinary attack.
    if (t && canSpawnAxit && !stateThrowAxit.empty() &&
        Vector3::Distance(t->transform().position(), transform().position()) < kRangeAxit) {
        canSpawnAxit = false;
        m_axitWait = timeSpawnAxit;
        return stateThrowAxit;
    }
    if (stateAttacks.empty())
        return kBloonAttackNone;
    return stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Bloon_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const std::string& state = ChooseAttack(t);
    ForceAttack(animate.Get(), state);
}

void Bloon_Attack::OnEvent(std::string_view animation) {
    // The target is read when the event comes and may differ from the one Attack was given; with
    // none left, the event does nothing.
    GameObject* t = target();
    if (!t)
        return;
    // The throw is tested first, so a name that also stood in stateAttacks would throw and not
    // fire a rocket.
    if (!stateThrowAxit.empty() && animation == stateThrowAxit)
        ThrowAxit(t);
    else if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) != stateAttacks.end())
        FireRocket(t);
}

void Bloon_Attack::FireRocket(GameObject* t) {
    GameObject* from = posAttack.Get();
    GameObject* shot =
        ProjectileSources::Spawn(rocketSource, from ? from->transform().position() : transform().position());
    RocketTwisted* rocket = shot ? shot->GetComponent<RocketTwisted>() : nullptr;
    // A spawned copy of the wrong kind is switched off before leaving, so it does not linger as an
    // active object.
    if (shot && !rocket)
        shot->SetActive(false);
    if (!rocket)
        return;
    rocket->damager = damager();
    rocket->taker(this);
    rocket->Range = rangeRocket();
    if (const std::vector<MovementType>* kinds = typeTargets())
        rocket->TypeTargets = *kinds;
    else
        rocket->TypeTargets.clear();
    rocket->layerOpponent = LayerOpponent();
    GameObject* second = nullptr;
    // The last entry of the sorted list is taken; when the list holds a single target, first and
    // last are the same object, so the bounce target can be t itself. Without the bounce, null is
    // still written below to replace what a reused rocket held.
    if (bounce()) {
        const auto& sorted = FindTargets();
        second = sorted.empty() ? nullptr : sorted.back();
    }
    rocket->bounceTarget = ObjectHandle(second);
    rocket->Fire(t);
    BattleServices().PlaySound("bloon_attack");
}

void Bloon_Attack::ThrowAxit(GameObject* t) {
    // The pool appears directly at the target's position at this moment, with no flight from
    // posAttack.
    GameObject* shot = ProjectileSources::Spawn(axitSource, t->transform().position());
    Axit* axit = shot ? shot->GetComponent<Axit>() : nullptr;
    if (shot && !axit)
        shot->SetActive(false);
    if (!axit)
        return;
    axit->damager = damager();
    axit->layerOpponent = LayerOpponent();
    if (const std::vector<MovementType>* kinds = typeTargets())
        axit->TypeTargets = *kinds;
    else
        axit->TypeTargets.clear();
    axit->Action(kTimeAxit);
}

} // namespace lw
