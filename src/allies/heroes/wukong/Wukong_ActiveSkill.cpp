/*
 * Turns an accepted tap into a change of form in two halves joined by the animation. ForceSkill
 * starts the skill clip and sets m_casting; the clip's event or completion, registered in Start,
 * leads to Evolution, which clears the flag and swaps the forms. The Gorilla form then gets the
 * time and the name it needs to change back.
 */
#include "allies/heroes/wukong/Wukong_ActiveSkill.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/HeroFormSwap.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/wukong/Gorilla_Devolution.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/hud/HeroUI.h"
#include "data/WukongDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Wukong_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Wukong_ActiveSkill::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    // The callbacks hold a handle and not a bare pointer, so one raised after this component is
    // gone finds null and does nothing.
    Handle<Wukong_ActiveSkill> self(this);
    a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
        if (Wukong_ActiveSkill* s = self.Get())
            s->OnEvent(e.animationName());
    });
    a->AddComplete([self](TrackEntry& e) {
        if (Wukong_ActiveSkill* s = self.Get())
            s->OnComplete(e.animationName());
    });
}

float Wukong_ActiveSkill::timeAction() const {
    const Hero_Data* d = hero_Data.Get();
    const WukongData* wukong = d ? d->current<WukongData>() : nullptr;
    return wukong ? wukong->timeEvolutionMainSkill : 0.0f;
}

bool Wukong_ActiveSkill::action() const {
    return PlaysSkill(stateSkill);
}

void Wukong_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    Vector3 point;
    if (AcceptUse(position, callBack, point))
        ForceSkill(point);
}

void Wukong_ActiveSkill::ForceSkill(Vector3 position) {
    if (Body* b = body.Get())
        b->RotateTo(position);
    // Set before the clip is forced, so that any callback the clip raises finds it set.
    m_casting = true;
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

void Wukong_ActiveSkill::OnEvent(std::string_view animation) {
    if (m_casting && animation == stateSkill)
        Evolution();
}

// After an event has led to Evolution, m_casting is already false and the completion of the same
// clip does nothing.
void Wukong_ActiveSkill::OnComplete(std::string_view animation) {
    if (m_casting && animation == stateSkill)
        Evolution();
}

void Wukong_ActiveSkill::Evolution() {
    // Cleared before anything else, so that a second event of the clip cannot start another swap.
    m_casting = false;
    const Hero_Data* d = hero_Data.Get();
    HeroUI* slot = d ? d->heroUI() : nullptr;
    if (!slot || gorillaSource.empty())
        return;
    // Read before hp drops and the slot changes hands, so that neither step can affect it.
    const float time = timeAction();
    if (Base_Healthy* h = base_Healthy.Get())
        h->SetCurrentHp(0);
    GameObject* gorilla = SwapHeroForm(*slot, *gameObject(), gorillaSource);
    if (!gorilla)
        return;
    // This object's own name serves as the template to return to, ahead of the wukongSource set on
    // the Gorilla form.
    if (Gorilla_Devolution* back = gorilla->GetComponent<Gorilla_Devolution>())
        back->Action(time, gameObject()->name);
}

} // namespace lw
