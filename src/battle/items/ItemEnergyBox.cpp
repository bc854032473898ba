/*
 * Runs the lightning box's life as one coroutine: appear, look for enemies and attack until the
 * time is used up, then disappear. An attack stores its enemies in targets and starts the attack
 * animation, whose event calls Strike to send a pooled bolt at them. The list must therefore stay
 * filled between the start of the animation and its event.
 */
#include "battle/items/ItemEnergyBox.h"

#include "battle/items/IBoltStrike.h"
#include "battle/items/ItemFinders.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void ItemEnergyBox::Awake() {
    findTarget = Handle<ItemEnergyBox_FindTarget>(gameObject()->GetComponent<ItemEnergyBox_FindTarget>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    targets.reserve(32);
    m_found.reserve(32);
}

void ItemEnergyBox::Start() {
    if (BaseAnimate* a = animate.Get()) {
        // The callback holds a handle instead of this, so an event that comes when the box no
        // longer exists does nothing.
        Handle<ItemEnergyBox> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            // The handler receives events from the box's other animations too; the name check
            // keeps those from striking.
            if (ItemEnergyBox* s = self.Get(); s && !s->stateAttack.empty() && e.animationName() == s->stateAttack)
                s->Strike();
        });
    }
}

void ItemEnergyBox::OnBegin() {
    if (BaseAnimate* a = animate.Get(); a && !stateIdle.empty())
        a->SetAnimation(stateIdle, 0, true);
}

void ItemEnergyBox::OnDrop(Vector3 position) {
    Vector3 p = MapPoint(position);
    SpendUse(p);
    transform().SetLocalPosition(p);
    StartCoroutine(IELife());
}

void ItemEnergyBox::Strike() {
    GameObject* source = PoolSource(weaponSource);
    if (!source)
        return;
    GameObject* root = posAttack.Get() ? posAttack.Get() : gameObject();
    for (const ObjectHandle& h : targets) {
        GameObject* t = h.Get();
        // The targets were gathered when the attack began, so by the time of the event some may be
        // gone or switched off.
        if (!t || !t->activeInHierarchy())
            continue;
        GameObject* bolt = PoolingManager::GetObjectPooled(source, root->transform().position());
        IBoltStrike* strike = bolt ? bolt->GetComponent<IBoltStrike>() : nullptr;
        // A copy without IBoltStrike has nothing here to fire it, so it is switched off at once
        // instead of being left on the map.
        if (!strike) {
            if (bolt)
                bolt->SetActive(false);
            continue;
        }
        strike->StrikeFrom(root, t, damager());
    }
}

Routine ItemEnergyBox::IELife() {
    BaseAnimate* a = animate.Get();
    float appear = 0;
    if (a && !stateAppear.empty())
        if (TrackEntry* e = a->ForceAnimation(stateAppear, 0, 1))
            appear = e->animationDuration();
    co_await WaitForSeconds{appear};
    // The animation handle is read again after a wait, since the component may have gone in the
    // meantime.
    if ((a = animate.Get()) && !stateIdle.empty())
        a->SetAnimation(stateIdle, 0, true);
    // Adds up the requested waits instead of reading a clock. With enemies in reach throughout,
    // attacks start at t = 0, 2, … 28, which makes 15. One empty look at the start moves them to
    // 0.5, 2.5, … 28.5, and the last wait then ends at 30.5.
    float t = 0;
    while (t < timeLife()) {
        m_found.clear();
        if (ItemEnergyBox_FindTarget* f = findTarget.Get())
            f->FindTargets(m_found);
        targets.clear();
        for (GameObject* o : m_found)
            targets.push_back(ObjectHandle(o));
        if (targets.empty()) {
            co_await WaitForSeconds{kLookAgain};
            t += kLookAgain;
            continue;
        }
        a = animate.Get();
        bool animated = false;
        // The attack goes on track 1, leaving the idle loop on track 0 in place.
        if (a && !stateAttack.empty())
            if (TrackEntry* e = a->ForceAnimation(stateAttack, 1, 1)) {
                // An entry that carries no animation counts as not animated, so the volley is
                // struck directly below.
                animated = e->animation() != nullptr;
                a->AddEmptyAnimation(1, e->animationDuration());
            }
        // Without the attack animation there is no event to strike on.
        if (!animated)
            Strike();
        co_await WaitForSeconds{timeAttack()};
        t += timeAttack();
    }
    float disappear = 0;
    if ((a = animate.Get()) && !stateDisappear.empty())
        if (TrackEntry* e = a->ForceAnimation(stateDisappear, 0, 1))
            disappear = e->animationDuration();
    co_await WaitForSeconds{disappear};
    if ((a = animate.Get()))
        a->ClearTracks();
    // An attack event that still arrives after this finds no targets to strike.
    targets.clear();
    gameObject()->SetActive(false);
}

} // namespace lw
