/*
 * Plays the recovery clip and lets its skeleton events do the work: Action only starts the clip
 * and waits out its length, while OnEvent heals the dragon and destroys towers nearby. Start must
 * have subscribed before the clip plays, or the clip has no effect.
 */
#include "enemies/bosses/Ghidorad2_Recovery.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "platform/Engine.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Ghidorad2_Recovery::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!healthy)
        healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    m_points.reserve(64);
}

void Ghidorad2_Recovery::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Ghidorad2_Recovery> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (Ghidorad2_Recovery* r = self.Get())
            r->OnEvent(entry, event);
    });
}

bool Ghidorad2_Recovery::action() {
    BaseAnimate* a = animate.Get();
    return a && !stateRecovery.empty() && a->IsAnimation(stateRecovery, kTrack);
}

RoutineHandle Ghidorad2_Recovery::Action() {
    return StartCoroutine(IEAction());
}

Routine Ghidorad2_Recovery::IEAction() {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateRecovery.empty() ? a->ForceAnimation(stateRecovery, kTrack, 1) : nullptr;
    if (entry)
        co_await WaitForSeconds{entry->animationDuration()};
}

void Ghidorad2_Recovery::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    // The skeleton also reports events of other clips, such as those of the skills, which must not
    // heal.
    if (stateRecovery.empty() || entry.animationName() != stateRecovery)
        return;
    if (Base_Healthy* h = healthy.Get())
        h->Heal(hpHeal);
    const Vector3 at = transform().position();
    m_points.clear();
    if (Engine* engine = Engine::Current())
        engine->FindObjectsOfType(m_points);
    for (ITowerPointLock* point : m_points) {
        const Component* c = dynamic_cast<const Component*>(point);
        // The interface itself gives no position, so the point is cast to its component; a point
        // without a tower is skipped.
        if (!c || !point->TopTowerPosition())
            continue;
        const Vector3 p = c->transform().position();
        // Depth counts too: a tower 3 away in x and 3 in z is about 4.24 off and stays, as does
        // one at exactly 4.
        if (Vector3::Distance(p, at) >= kReach)
            continue;
        point->TearDown("Ghidorad2");
        if (!exlosiveSource.empty())
            ProjectileSources::Spawn(exlosiveSource, Vector3{p.x, p.y, p.z - 0.1f});
        BattleServices().PlaySound("explosive_type1");
    }
    if (GameObject* heal = healObj.Get()) {
        // Switching off first restarts an effect still active from an earlier heal.
        heal->SetActive(false);
        heal->SetActive(true);
    }
    Camera_Vibrate::Vibrate(kShake);
}

} // namespace lw
