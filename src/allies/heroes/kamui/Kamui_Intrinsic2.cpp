/*
 * Runs a repeating heal as a coroutine that gathers wounded allies, plays a buff animation and
 * leaves the healing itself to that animation's events. The list of heal targets is the link
 * between the two halves: the loop fills it just before forcing the animation, and the event
 * callback walks it later. Init starts the loop and OnDisable clears the flag that lets the next
 * Init start it again.
 */
#include "allies/heroes/kamui/Kamui_Intrinsic2.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IHeal.h"
#include "data/KamuiDatabase.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Kamui_Intrinsic2::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    activeSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    heals.reserve(32);
    m_colliders.reserve(64);
}

void Kamui_Intrinsic2::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Kamui_Intrinsic2> self(this);
        // Matches on the animation alone, so a clip with two events heals the same collected
        // allies twice.
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            Kamui_Intrinsic2* s = self.Get();
            if (s && !s->stateBuff.empty() && e.animationName() == s->stateBuff)
                s->Heal();
        });
    }
}

// The running flag keeps a second Init from starting a parallel loop, which would heal at double
// the rate. A hero whose intrinsic is still locked leaves the flag clear, so a later Init can try
// again.
void Kamui_Intrinsic2::Init() {
    const Hero_Data* d = hero_Data.Get();
    if (m_running || !d || !d->IsUnlockedIntrinsic(2) || !d->current<KamuiData>())
        return;
    m_running = true;
    StartCoroutine(IEHeal());
}

// The engine ends the loop with the object; the next spawn starts it again.
void Kamui_Intrinsic2::OnDisable() {
    m_running = false;
}

bool Kamui_Intrinsic2::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateBuff.empty() && a->IsAnimation(stateBuff, 2);
}

float Kamui_Intrinsic2::timeAction() const {
    const Hero_Data* d = hero_Data.Get();
    const KamuiData* kamui = d ? d->current<KamuiData>() : nullptr;
    return kamui ? kamui->timeIntrinsic2 : 0.0f;
}

float Kamui_Intrinsic2::damageHeal() const {
    const Hero_Data* d = hero_Data.Get();
    const KamuiData* kamui = d ? d->current<KamuiData>() : nullptr;
    return kamui ? kamui->healIntrinsic2 : 0.0f;
}

// A missing skill or motor component counts as no obstacle, so the heal still works on an object
// without them.
bool Kamui_Intrinsic2::Ready() const {
    const Hero_ActiveSkill* skill = activeSkill.Get();
    if (skill && skill->action())
        return false;
    Ally_Motor* motor = ally_Motor.Get();
    return !motor || !motor->isMoving();
}

void Kamui_Intrinsic2::Collect() {
    heals.clear();
    m_colliders.clear();
    Physics2D::OverlapCircleAll(transform().position().XY(), kReach, layerTarget, m_colliders);
    for (Collider2D* c : m_colliders) {
        GameObject* o = c->gameObject();
        IHeal* heal = o ? o->GetComponent<IHeal>() : nullptr;
        // IHeal is looked up on the collider's object, so an ally with several colliders appears
        // several times in the overlap result; the search keeps it to one entry and one heal per
        // event.
        if (heal && heal->CanHeal() && std::find(heals.begin(), heals.end(), heal) == heals.end())
            heals.push_back(heal);
    }
}

void Kamui_Intrinsic2::Heal() {
    const float amount = damageHeal();
    for (IHeal* h : heals)
        h->Heal(amount);
}

// The first wait comes before any check, so a freshly spawned hero does not heal at once.
Routine Kamui_Intrinsic2::IEHeal() {
    co_await WaitForSeconds{timeAction()};
    for (;;) {
        Handle<Kamui_Intrinsic2> self(this);
        // A vanished component also satisfies the condition, so the wait cannot hang on an object
        // that no longer exists.
        co_await WaitUntil([self] {
            const Kamui_Intrinsic2* s = self.Get();
            return !s || s->Ready();
        });
        const Base_Healthy* h = base_Healthy.Get();
        if (!h || !h->IsLife()) {
            // Yielding a frame is essential: Ready may be true immediately, and a bare continue
            // could then spin without giving control back.
            co_await WaitNextFrame{};
            continue;
        }
        Collect();
        if (heals.empty()) {
            co_await WaitForSeconds{kIdleRetry};
            continue;
        }
        if (BaseAnimate* a = animate.Get())
            a->ForceAnimation(stateBuff, 2, 1);
        // The interval is counted from the start of the animation, not from its end.
        co_await WaitForSeconds{timeAction()};
    }
}

} // namespace lw
