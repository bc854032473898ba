/*
 * Splits a cast into an immediate part and a delayed one. Action has the use accepted, and
 * ForceSkill stores the point, turns the body and starts the animation; when the animation's event
 * arrives, OnEvent spawns the ball and sends it to the stored point. posSkill is the link between
 * the two halves, while range, hypnosis time and damage are worked out only at the launch.
 */
#include "allies/heroes/arine/Arine_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Body.h"
#include "battle/state/IBattleServices.h"
#include "data/ArineDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/BallArineSkill.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Arine_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Arine_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Arine_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Arine_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Arine_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    // Must look at the same track that ForceSkill plays on, or a running skill would be reported
    // as finished.
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

float Arine_ActiveSkill::range() const {
    const Hero_Data* d = hero_Data.Get();
    return d && d->IsUnlockedIntrinsic(1) ? kRangeIntrinsic1 : kRange;
}

void Arine_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    Vector3 point = Extensions::ToPos2D(position);
    if (!ActionBase(point, callBack))
        return;
    ForceSkill(point);
}

void Arine_ActiveSkill::ForceSkill(Vector3 position) {
    // Kept for the later event. Another ForceSkill before that event replaces the point, and the
    // ball flies to the new one.
    posSkill = position;
    if (Body* b = body.Get())
        b->RotateTo(position);
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Arine_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const ArineData* arine = d ? d->current<ArineData>() : nullptr;
    if (!arine)
        return Damager(0.0f);
    float damage = arine->damageMainSkill;
    // The bonus is a share of the hero's normal damage, added to the skill's own: 100 skill
    // damage, a factor of 0.5 and 40 normal damage give 100 + 0.5 x 40 = 120.
    if (d->IsUnlockedIntrinsic(2))
        damage += arine->xDamageIntrinsic2 * arine->damage;
    return Damager(damage);
}

float Arine_ActiveSkill::timeHypnosis() const {
    const Hero_Data* d = hero_Data.Get();
    const ArineData* arine = d ? d->current<ArineData>() : nullptr;
    return arine ? arine->timeHypnosisMainSkill : 0.0f;
}

void Arine_ActiveSkill::CallSoundCollision() {
    BattleServices().PlaySound("fariosArcher_arrowCollision");
}

void Arine_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    // Both names must match, because the listener hears every animation on this skeleton and
    // another one may use the same event name.
    if (animation != stateSkill || event != eventSkill)
        return;
    GameObject* from = posAttack.Get();
    GameObject* shot =
        ProjectileSources::Spawn(weaponSource, from ? from->transform().position() : transform().position());
    if (!shot)
        return;
    BallArineSkill* ball = shot->GetComponent<BallArineSkill>();
    if (!ball) {
        // Without its ball component the spawned object cannot be fired, so it is switched off
        // instead of staying active at the launch point.
        shot->SetActive(false);
        return;
    }
    // The ball is filled in completely before Fire, so it starts its flight with this cast's
    // values. An unlock or record change during the animation still counts, because they are read
    // here.
    ball->taker(this);
    ball->Range = range();
    ball->timeAction = timeHypnosis();
    ball->damager = damager();
    ball->Fire(posSkill);
}

} // namespace lw
