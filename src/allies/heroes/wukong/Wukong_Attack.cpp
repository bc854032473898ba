/*
 * Chooses one clip per attack and applies its effect when that clip raises eventAttack. Attack
 * gets the clip from ChooseAttack; OnEvent later tells from the clip's name whether to strike the
 * target, smash an area or call monkeys. Only the animation joins the two halves, so a clip
 * without that event has no effect here. Both forms share this path and differ in the table
 * returned by sounds().
 */
#include "allies/heroes/wukong/Wukong_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/wukong/Gorilla_Attack.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/IBattleServices.h"
#include "data/WukongDatabase.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Lets ChooseAttack return a reference even when stateAttacks is empty; Attack then forces no
// clip.
const std::string kWukongAttackNone;

} // namespace

const Wukong_Attack::Sounds& Wukong_Attack::sounds() const {
    static const Sounds wukong{
        {"wukong_attack1", "wukong_attack2"}, "wukong_intrinsic1", "wukong_intrinsic2", "", "wukong_intrinsic3", false};
    return wukong;
}

// The closing true makes this form's circle smash play one of the two attack sounds as well.
const Wukong_Attack::Sounds& Gorilla_Attack::sounds() const {
    static const Sounds gorilla{
        {"gorilla_attack1", "gorilla_attack2"}, "gorilla_intrinsic1", "", "gorilla_intrinsic3", "", true};
    return gorilla;
}

void Wukong_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_colliders.reserve(32);
    m_found.reserve(32);
}

void Wukong_Attack::Start() {
    Hero_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Wukong_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Wukong_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Wukong_Attack::Update() {
    Hero_Attack::Update();
    if (canCallIntrinsic3 || m_reloadLeft <= 0)
        return;
    // The reload advances only in frames where this Update runs: 15 s at 0.02 s a frame takes
    // about 750 of them.
    m_reloadLeft -= Time::deltaTime();
    if (m_reloadLeft <= 0)
        ActivateIntrinsic3();
}

void Wukong_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Wukong_Attack::ReloadIntrinsic3() {
    canCallIntrinsic3 = false;
    m_reloadLeft = kReloadIntrinsic3;
}

// The rolls come one after another, so each later one gets only what the earlier ones left. If all
// three are available and each wins one time in five, the shares are 20%, 16% and 12.8%, leaving
// 51.2% for the ordinary attacks.
const std::string& Wukong_Attack::ChooseAttack() {
    const Hero_Data* d = hero_Data.Get();
    const WukongData* wukong = d ? d->current<WukongData>() : nullptr;
    if (wukong) {
        if (RollIntrinsic(1, wukong->percentageIntrinsic1))
            return stateIntrinsic1;
        if (RollIntrinsic(2, wukong->percentageIntrinsic2)) {
            if (*sounds().intrinsic2Call)
                BattleServices().PlaySound(sounds().intrinsic2Call);
            return stateIntrinsic2;
        }
        // The flag is tested first, so no roll is made for intrinsic 3 while it reloads.
        if (canCallIntrinsic3 && RollIntrinsic(3, wukong->percentageIntrinsic3)) {
            ReloadIntrinsic3();
            if (*sounds().intrinsic3Call)
                BattleServices().PlaySound(sounds().intrinsic3Call);
            return stateIntrinsic3;
        }
    }
    if (stateAttacks.empty())
        return kWukongAttackNone;
    // Relies on the integer Range leaving out its upper bound: two clips give index 0 or 1.
    return stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Wukong_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const std::string& state = ChooseAttack();
    float period = timeAttack();
    // Clips are sped up for short periods but never slowed down: a period of 0.5 gives speed 2, a
    // period of 2 gives 1. The test for a positive period avoids a division by zero.
    float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (BaseAnimate* a = animate.Get())
        if (!state.empty())
            a->ForceAnimation(state, 1, speed);
}

const std::vector<GameObject*>& Wukong_Attack::FindTargets(Vector3 point) {
    m_colliders.clear();
    m_found.clear();
    Physics2D::OverlapCircleAll(point.XY(), kSmashRadius, LayerOpponent(), m_colliders);
    // The overlap query also reports colliders that merely reach into the circle. One of radius
    // 0.5 centred on an object 1.8 away overlaps, but the object is dropped because 1.8 is not
    // below 1.5.
    for (Collider2D* c : m_colliders)
        if (GameObject* o = c->gameObject())
            if (Vector3::Distance(point, o->transform().position()) < kSmashRadius)
                m_found.push_back(o);
    return m_found;
}

void Wukong_Attack::Blow(GameObject* victim) {
    if (IDamageable* d = victim->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    // Asked once per victim, so one smash may stun some and not others. It does not depend on the
    // damage step: an object without IDamageable can still be stunned.
    if (hasStunAbility())
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(timeStunAbility());
}

void Wukong_Attack::Smash(Vector3 point) {
    // The loop walks m_found itself, so nothing reached from Blow may call FindTargets on this
    // component; that would clear the list in mid-walk.
    for (GameObject* o : FindTargets(point))
        Blow(o);
}

void Wukong_Attack::PlayBlowSound() {
    // Drawn from Random::Cosmetic, so that picking a sound takes no number from the Random::Game
    // draws that choose attacks.
    BattleServices().PlaySound(sounds().attack[size_t(Random::Cosmetic().Range(0, 2))]);
}

void Wukong_Attack::CallMonkeys() {
    const Hero_Data* d = hero_Data.Get();
    const WukongData* wukong = d ? d->current<WukongData>() : nullptr;
    int count = wukong ? wukong->countSpawnIntrinsic3 : 0;
    Vector3 here = transform().position();
    for (int i = 0; i < count; ++i) {
        // Degrees are turned into radians for cos and sin. An angle of 0 gives the offset (1, 0),
        // and 90 gives (0, 0.7), so the monkeys appear on a flattened ring.
        float a = Random::Game().Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
        Vector3 at = here + Extensions::ToPos2D({std::cos(a), 0.7f * std::sin(a), 0});
        GameObject* monkey = ProjectileSources::Spawn(monkeySource, at);
        if (!monkey)
            return;
        if (ObjectInit* init = monkey->GetComponent<ObjectInit>())
            init->Init();
    }
}

void Wukong_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack)
        return;
    const Sounds& s = sounds();
    // The check for an empty name keeps an intrinsic that has no clip set from matching an
    // animation without a name.
    if (!stateIntrinsic1.empty() && animation == stateIntrinsic1) {
        GameObject* pos = posIntrinsic1.Get();
        Smash(pos ? pos->transform().position() : transform().position());
        BattleServices().PlaySound(s.intrinsic1);
        return;
    }
    if (!stateIntrinsic2.empty() && animation == stateIntrinsic2) {
        Smash(transform().position());
        if (s.intrinsic2Blow)
            PlayBlowSound();
        return;
    }
    if (!stateIntrinsic3.empty() && animation == stateIntrinsic3) {
        CallMonkeys();
        if (*s.intrinsic3Event)
            BattleServices().PlaySound(s.intrinsic3Event);
        return;
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    // The target is read when the blow lands, not when the attack began; if it is gone by then,
    // there is neither hit nor sound.
    if (GameObject* t = target()) {
        Blow(t);
        PlayBlowSound();
    }
}

} // namespace lw
