/*
 * Turns a drop on the map into a walk and, if the walk succeeds, into a strike. Action stores the
 * point and the callback and gives the motor Arrive as its answer; Arrive lets ActionBase accept
 * or refuse the use, and only then does the animation start, whose event leads through OnEvent to
 * the subclass's Strike. A use is therefore settled at the arrival, not at the drop.
 */
#include "allies/heroes/Hero_WalkInSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Hero_WalkInSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
}

void Hero_WalkInSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        // The listener keeps a handle and looks the component up at each event, so an event that
        // finds it gone does nothing.
        Handle<Hero_WalkInSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Hero_WalkInSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Hero_WalkInSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

bool Hero_WalkInSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    return Alive() && motor && motor->speedMultiply() > 0;
}

void Hero_WalkInSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    if (!CanAction())
        return;
    m_point = Extensions::ToPos2D(position);
    m_callBack = std::move(callBack);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->SetDestination(
            m_point, [this](bool ok) { Arrive(ok); }, walkMultiply());
}

void Hero_WalkInSkill::Arrive(bool ok) {
    // The member is emptied before any exit, so a failed walk leaves no old callback behind for a
    // later one.
    UsedCallback callBack = std::move(m_callBack);
    m_callBack = nullptr;
    if (!ok || !Alive())
        return;
    if (!ActionBase(m_point, callBack))
        return;
    ForceSkill(m_point);
}

void Hero_WalkInSkill::ForceSkill(Vector3) {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

void Hero_WalkInSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation == stateSkill && event == eventSkill)
        Strike();
}

} // namespace lw
