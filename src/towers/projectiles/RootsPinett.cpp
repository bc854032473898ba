/*
 * Runs a timed attack on a tower point as two competing coroutines. IEAttack plays the clips and
 * strikes; IEDisappear waits for the point to lose its towers and withdraws the roots. Whichever
 * gets through first stops the other, so one of them decides the ending. Animation events reach
 * Strike through the subscription made in Start.
 */
#include "towers/projectiles/RootsPinett.h"

#include "battle/core/ITowerPointLock.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/HoleTowerPoint.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void RootsPinett::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void RootsPinett::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callback holds a handle instead of this, so an event that arrives after the component is
    // gone does nothing.
    Handle<RootsPinett> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        if (RootsPinett* r = self.Get())
            r->OnEvent(entry);
    });
}

// A lost point, or one without the lock component, counts as holding no towers and so lets the
// roots withdraw.
bool RootsPinett::PointHoldsTowers() const {
    GameObject* p = towerPoint.Get();
    const ITowerPointLock* point = p ? p->GetComponent<ITowerPointLock>() : nullptr;
    return point && point->TopTowerPosition().has_value();
}

// Returns the clip's length in seconds, or 0 when there is no animator, no state name or no track
// entry; the callers then skip the wait.
float RootsPinett::Play(BaseAnimate* a, const std::string& state, bool loop) {
    TrackEntry* entry = a && !state.empty() ? a->SetAnimation(state, 0, loop) : nullptr;
    return entry ? entry->animationDuration() : 0;
}

void RootsPinett::Attack(GameObject* point, GameObject* hintObj) {
    towerPoint = ObjectHandle(point);
    m_attacking = false;
    m_struck = false;
    if (!point || !point->GetComponent<ITowerPointLock>()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetParent(point);
    transform().SetLocalPosition(kOnPoint);
    // Both routines first wait for the end of the frame, so attack and disappear are both assigned
    // before either routine stops the other.
    attack = StartCoroutine(IEAttack(ObjectHandle(hintObj)));
    disappear = StartCoroutine(IEDisappear(ObjectHandle(hintObj)));
}

Routine RootsPinett::IEAttack(ObjectHandle hint) {
    co_await WaitEndOfFrame{};
    if (const float appear = Play(animate.Get(), stateAppear, false); appear > 0)
        co_await WaitForSeconds{appear};
    Play(animate.Get(), stateIdle, true);
    co_await WaitForSeconds{kWait};
    // This has to precede the strike: TearDown empties the point, which would otherwise release
    // IEDisappear and stop this routine. With a 1.5 s appear clip the attack begins after 6.5 s,
    // so towers sold at 4 s still call the roots off.
    StopCoroutine(disappear);
    if (GameObject* h = hint.Get())
        h->SetActive(false);
    m_attacking = true;
    if (const float length = Play(animate.Get(), stateAttack, false); length > 0)
        co_await WaitForSeconds{length};
    // Covers a clip that raised no event; after an earlier strike m_struck makes this call do
    // nothing.
    Strike();
    m_attacking = false;
    gameObject()->SetActive(false);
}

Routine RootsPinett::IEDisappear(ObjectHandle hint) {
    co_await WaitEndOfFrame{};
    co_await WaitWhile([this] { return PointHoldsTowers(); });
    StopCoroutine(attack);
    if (GameObject* h = hint.Get())
        h->SetActive(false);
    if (const float length = Play(animate.Get(), stateDisappear, false); length > 0)
        co_await WaitForSeconds{length};
    gameObject()->SetActive(false);
}

void RootsPinett::OnEvent(TrackEntry& entry) {
    if (m_attacking && !stateAttack.empty() && entry.animationName() == stateAttack)
        Strike();
}

void RootsPinett::Strike() {
    if (m_struck)
        return;
    // Set before TearDown, so a call that comes back here during it cannot strike twice.
    m_struck = true;
    GameObject* p = towerPoint.Get();
    ITowerPointLock* point = p ? p->GetComponent<ITowerPointLock>() : nullptr;
    if (!point)
        return;
    point->TearDown(kClearedBy);
    GameObject* made = ProjectileSources::Spawn(holeSource);
    if (HoleTowerPoint* hole = made ? made->GetComponent<HoleTowerPoint>() : nullptr)
        hole->Attack(p);
    else if (made)
        made->SetActive(false);
}

} // namespace lw
