/*
 * Gives timed enemy actions their shared frame: Init starts the subclass's routine, the routine
 * can call PlayAction, and the animation's events come back through OnActionEvent. The track
 * number and actionState() tie these together, as both the event filter and action() compare
 * against them.
 */
#include "enemies/EnemyTimedAction.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/IHeal.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

Vector3 EnemyTimedAction::posCheck() const {
    return transform().position();
}

// Null stands for no restriction, so an empty list is never handed on as a list that matches
// nothing.
const std::vector<MovementType>* EnemyTimedAction::typeTargets() const {
    return TypeTargets.empty() ? nullptr : &TypeTargets;
}

bool EnemyTimedAction::action() const {
    BaseAnimate* a = animate.Get();
    return a && !actionState().empty() && a->IsAnimation(actionState(), m_track);
}

bool EnemyTimedAction::canAction() const {
    const Base_Healthy* h = base_Healthy.Get();
    return h && h->IsLife();
}

void EnemyTimedAction::Awake() {
    GameObject* o = gameObject();
    // An animate handle that is already set is kept; the search through the children only fills a
    // missing one.
    if (!animate.Get())
        animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
}

void EnemyTimedAction::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<EnemyTimedAction> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& e) {
            EnemyTimedAction* t = self.Get();
            // Track and state are compared when the event fires, so events of another animation on
            // the same track are dropped.
            if (t && entry.trackIndex() == t->m_track && entry.animationName() == t->actionState())
                t->OnActionEvent(e);
        });
    }
}

void EnemyTimedAction::Init() {
    // Without this stop, an object spawned again would run the routines of two lives side by side.
    if (m_routine)
        StopCoroutine(m_routine);
    m_routine = {};
    if (gameObject()->activeInHierarchy())
        m_routine = StartCoroutine(IEAction());
}

float EnemyTimedAction::PlayAction() {
    BaseAnimate* a = animate.Get();
    if (!a || actionState().empty())
        return 0;
    TrackEntry* entry = a->ForceAnimation(actionState(), m_track, 1);
    return entry ? entry->animationDuration() : 0;
}

void EnemyTimedAction::HealAround(float fraction) {
    auto heal = [fraction](GameObject* unit) {
        Base_Healthy* h = unit ? unit->GetComponent<Base_Healthy>() : nullptr;
        IHeal* i = unit ? unit->GetComponent<IHeal>() : nullptr;
        // Both components are required: the maximum hp sets the amount and IHeal applies it. With
        // a fraction of 0.25, a unit of 80 max hp is healed by 20.
        if (h && i)
            i->Heal(h->maxHp() * fraction);
    };
    for (GameObject* unit : FindTargets())
        heal(unit);
    heal(gameObject());
}

} // namespace lw
