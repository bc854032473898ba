#include "allies/heroes/andor/Andor_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/andor/Andor_ActiveSkill_FindTarget.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IDamageable.h"
#include "data/AndorDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Andor_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    findTarget = Handle<Andor_ActiveSkill_FindTarget>(gameObject()->GetComponent<Andor_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
}

void Andor_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Andor_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Andor_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Andor_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

bool Andor_ActiveSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    return Alive() && motor && motor->speedMultiply() > 0;
}

void Andor_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    if (!CanAction())
        return;
    m_point = Extensions::ToPos2D(position);
    m_callBack = std::move(callBack);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->SetDestination(
            m_point, [this](bool ok) { Arrive(ok); }, kWalkMultiply);
}

void Andor_ActiveSkill::Arrive(bool ok) {
    UsedCallback callBack = std::move(m_callBack);
    m_callBack = nullptr;
    if (!ok || !Alive())
        return;
    if (!ActionBase(m_point, callBack))
        return;
    ForceSkill(m_point);
}

void Andor_ActiveSkill::ForceSkill(Vector3) {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Andor_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const AndorData* andor = d ? d->current<AndorData>() : nullptr;
    return Damager(andor ? andor->damageMainSkill : 0.0f);
}

void Andor_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation != stateSkill || event != eventSkill)
        return;
    Andor_ActiveSkill_FindTarget* finder = findTarget.Get();
    if (!finder)
        return;
    finder->Range = kRange;
    finder->FindTargets(m_targets);
    for (GameObject* t : m_targets)
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    Camera_Vibrate::Vibrate(kShakeTime);
}

} // namespace lw
