/*
 * Drives two separate exchanges that both go through Release. Reaching the shore starts
 * IETransform, which only waits out the clip and raises m_replace; LateUpdate then makes the
 * successor and retires the dragonfly. Skeleton events lead to DropChild, which adds an enemy and
 * leaves the dragonfly where it is.
 */
#include "enemies/Dragonfly_Transform.h"

#include "battle/core/Base_Healthy.h"
#include "enemies/EnemyShore.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Dragonfly_Transform::Awake() {
    Enemy_ShoreWatch::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Dragonfly_Transform::Start() {
    Enemy_ShoreWatch::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Dragonfly_Transform> self(this);
        // The callback holds a handle instead of a bare this, so an event that arrives after the
        // component is gone does nothing.
        a->AddEvent([self](TrackEntry&, const SkeletonEvent&) {
            if (Dragonfly_Transform* d = self.Get(); d && d->canAction())
                d->DropChild();
        });
    }
}

void Dragonfly_Transform::Init() {
    Enemy_ShoreWatch::Init();
    // Both flags go together with the routine. A leftover m_replace would swap the fresh enemy in
    // its next LateUpdate, and a leftover m_transforming would hold it still and make Transform
    // return early.
    m_transforming = false;
    m_replace = false;
    StopAllCoroutines();
}

bool Dragonfly_Transform::action() const {
    if (m_transforming)
        return true;
    // Covers the clip playing on track 1 while no routine is under way.
    BaseAnimate* a = animate.Get();
    return a && !stateTransform.empty() && a->IsAnimation(stateTransform, 1);
}

void Dragonfly_Transform::Transform() {
    if (!canAction() || m_transforming)
        return;
    StartCoroutine(IETransform());
}

Routine Dragonfly_Transform::IETransform() {
    m_transforming = true;
    // Stays 0 when there is no skeleton or no such animation; the replacement still follows, after
    // a wait of zero seconds.
    float length = 0;
    if (BaseAnimate* a = animate.Get())
        if (TrackEntry* entry = a->ForceAnimation(stateTransform, 1, 1))
            length = entry->animationDuration();
    co_await WaitForSeconds{length};
    // The replacement takes this object out of play, which would end this
    // routine while it runs: it is made at the end of the frame.
    m_replace = true;
}

void Dragonfly_Transform::LateUpdate() {
    Enemy_ShoreWatch::LateUpdate();
    if (!m_replace)
        return;
    // Cleared before the checks below, so a failed release is not retried each frame and
    // m_transforming no longer stops the walk. The dragonfly is retired only once its successor
    // exists.
    m_replace = false;
    m_transforming = false;
    if (!canAction() || !Release(dataTransform, "coastline"))
        return;
    const EnemyID kinds[] = {dataTransform->enemyID};
    EnemyShore::Retire(gameObject(), "coastline", kinds);
}

void Dragonfly_Transform::DropChild() {
    if (dataChilds.empty())
        return;
    // With three entries the call is Range(0, 3) and yields index 0, 1 or 2. The draw uses the
    // Game source, not the Cosmetic one that picks death clips and sounds.
    Release(dataChilds[size_t(Random::Game().Range(0, int(dataChilds.size())))], "summon");
}

GameObject* Dragonfly_Transform::Release(const EnemyDatabase* data, std::string_view by) {
    GameObject* next = EnemyShore::Successor(gameObject(), data, by);
    // When either side lacks a Base_Healthy the new enemy keeps the hp it was released with, and
    // is still returned.
    const Base_Healthy* own = base_Healthy.Get();
    if (next && own)
        if (Base_Healthy* h = next->GetComponent<Base_Healthy>())
            h->SetCurrentHp(own->currentHp());
    return next;
}

} // namespace lw
