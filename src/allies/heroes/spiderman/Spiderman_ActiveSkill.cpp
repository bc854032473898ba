/*
 * Carries out an aimed skill in two steps: accepting a use stores the aim point and starts the
 * animation, and the animation's event later spawns and fires the projectile at that stored point.
 * Between the steps only posSkill carries the aim, so ForceSkill has to run before the event
 * arrives.
 */
#include "allies/heroes/spiderman/Spiderman_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Body.h"
#include "data/SpidermanDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/SpiderSilkSkill.h"

namespace lw {

void Spiderman_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Spiderman_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Spiderman_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Spiderman_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Spiderman_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

// The motor is required here: without one the skill cannot be used at all.
bool Spiderman_ActiveSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    return Alive() && motor && motor->speedMultiply() > 0;
}

void Spiderman_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    // CanAction is tested first, so ActionBase is not reached while the hero is unable to throw.
    if (!CanAction() || !ActionBase(position, callBack))
        return;
    ForceSkill(position);
}

// Plays the throw without the checks made in Action, so a direct caller must decide for itself
// whether a throw is allowed.
void Spiderman_ActiveSkill::ForceSkill(Vector3 position) {
    posSkill = Extensions::ToPos2D(position);
    if (Body* b = body.Get())
        b->RotateTo(posSkill);
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

void Spiderman_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation == stateSkill && event == eventSkill)
        TakeDamage();
}

void Spiderman_ActiveSkill::TakeDamage() {
    // Without a posAttack object the ball starts from the hero's own position.
    const GameObject* from = posAttack.Get();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, (from ? from : gameObject())->transform().position());
    SpiderSilkSkill* ball = shot ? shot->GetComponent<SpiderSilkSkill>() : nullptr;
    if (!ball)
        return;
    const Hero_Data* d = hero_Data.Get();
    const SpidermanData* stats = d ? d->current<SpidermanData>() : nullptr;
    // The ball gets its values before Fire. Missing hero data still lets it fly, but with zero
    // damage and zero rope time.
    ball->Range = kRange;
    ball->damage = stats ? stats->damageMainSkill : 0.0f;
    ball->timeRope = stats ? stats->timeRopeMainSkill : 0.0f;
    ball->Fire(posSkill);
}

} // namespace lw
