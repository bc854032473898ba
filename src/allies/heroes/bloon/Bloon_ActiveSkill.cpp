/*
 * Plays the skill animation for an accepted use and launches rockets at the chosen point from that
 * animation's events. The point travels through posSkill: ForceSkill stores it, and OnEvent reads
 * it whenever an event comes, so it has to be set before the animation starts. Damage and split
 * count are read from the hero's data at the moment of firing, not at the moment of use.
 */
#include "allies/heroes/bloon/Bloon_ActiveSkill.h"

#include "allies/heroes/Hero_Attack.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Body.h"
#include "battle/state/IBattleServices.h"
#include "data/BloonDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/Rocket_Bloon_Skill.h"

namespace lw {

void Bloon_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Attack = Handle<Hero_Attack>(gameObject()->GetComponent<Hero_Attack>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Bloon_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Bloon_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            if (Bloon_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName());
        });
    }
}

bool Bloon_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

void Bloon_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    // The turn comes before the base step, so a refused use still leaves the body facing the
    // point.
    if (Body* b = body.Get())
        b->RotateTo(position);
    if (!ActionBase(position, callBack))
        return;
    ForceSkill(position);
}

void Bloon_ActiveSkill::ForceSkill(Vector3 position) {
    posSkill = Extensions::ToPos2D(position);
    // The track must stay the one action() queries, or the skill would play without being reported
    // as under way.
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Bloon_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    // Without hero data the record carries 0 damage and countSplit gives 0, but the rocket is
    // still fired.
    const BloonData* bloon = d ? d->current<BloonData>() : nullptr;
    return Damager(bloon ? bloon->damageMainSkill : 0.0f);
}

int Bloon_ActiveSkill::countSplit() const {
    const Hero_Data* d = hero_Data.Get();
    const BloonData* bloon = d ? d->current<BloonData>() : nullptr;
    return bloon ? bloon->countSplitMainSkill : 0;
}

void Bloon_ActiveSkill::OnEvent(std::string_view animation) {
    // The empty test keeps an unset stateSkill from matching an animation whose name is empty too.
    if (stateSkill.empty() || animation != stateSkill)
        return;
    GameObject* from = posAttack.Get();
    GameObject* shot =
        ProjectileSources::Spawn(rocketSource, from ? from->transform().position() : transform().position());
    if (!shot)
        return;
    Rocket_Bloon_Skill* rocket = shot->GetComponent<Rocket_Bloon_Skill>();
    if (!rocket) {
        shot->SetActive(false);
        return;
    }
    rocket->taker(this);
    rocket->Range = kRange;
    const Hero_Attack* attack = hero_Attack.Get();
    const std::vector<MovementType>* kinds = attack ? attack->typeTargets() : nullptr;
    // With no movement kinds to copy, the list is cleared so that a reused rocket does not keep
    // the kinds of its previous shot.
    if (kinds)
        rocket->TypeTargets = *kinds;
    else
        rocket->TypeTargets.clear();
    rocket->LayerOpponent = layerTarget;
    rocket->damager = damager();
    rocket->split = countSplit();
    rocket->Fire(posSkill);
    BattleServices().PlaySound("bloon_skill");
}

} // namespace lw
