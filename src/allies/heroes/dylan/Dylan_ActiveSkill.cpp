#include "allies/heroes/dylan/Dylan_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Dylan_ActiveSkill_FindTarget.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "data/DylanDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Dylan_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    findTarget = Handle<Dylan_ActiveSkill_FindTarget>(gameObject()->GetComponent<Dylan_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
}

void Dylan_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Dylan_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Dylan_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Dylan_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

bool Dylan_ActiveSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    return Alive() && motor && motor->speedMultiply() > 0;
}

void Dylan_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    if (!CanAction())
        return;
    m_point = Extensions::ToPos2D(position);
    m_callBack = std::move(callBack);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->SetDestination(
            m_point, [this](bool ok) { Arrive(ok); }, 1);
}

void Dylan_ActiveSkill::Arrive(bool ok) {
    UsedCallback callBack = std::move(m_callBack);
    m_callBack = nullptr;
    if (!ok || !Alive())
        return;
    if (!ActionBase(m_point, callBack))
        return;
    ForceSkill(m_point);
}

void Dylan_ActiveSkill::ForceSkill(Vector3) {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Dylan_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const DylanData* dylan = d ? d->current<DylanData>() : nullptr;
    return Damager(dylan ? dylan->damageMainSkill : 0.0f);
}

float Dylan_ActiveSkill::timeStun() const {
    const Hero_Data* d = hero_Data.Get();
    const DylanData* dylan = d ? d->current<DylanData>() : nullptr;
    return dylan ? dylan->timeStunMainSkill : 0.0f;
}

void Dylan_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation != stateSkill || event != eventSkill)
        return;
    Dylan_ActiveSkill_FindTarget* finder = findTarget.Get();
    if (!finder)
        return;
    finder->Range = kRange;
    finder->FindTargets(m_targets);
    // The stun lands first, so an enemy the strike kills was stunned by it.
    for (GameObject* t : m_targets) {
        if (IStun* stun = t->GetComponent<IStun>())
            stun->Stun(timeStun());
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    }
    Camera_Vibrate::Vibrate(kShakeTime);
}

} // namespace lw
