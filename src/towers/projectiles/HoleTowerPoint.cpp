/*
 * Shuts a tower point for as long as an animation runs. Attack takes the point and starts the
 * clip, whose events reach OnEvent through the subscription made in Start and lead to Clean and
 * Off.
 */
#include "towers/projectiles/HoleTowerPoint.h"

#include "battle/core/ITowerPointLock.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace lw {

void HoleTowerPoint::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void HoleTowerPoint::Start() {
    BaseAnimate* a = animate.Get();
    // One subscription serves every later Attack; a second would handle each event twice.
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    Handle<HoleTowerPoint> self(this);
    a->AddEvent([self](TrackEntry&, const SkeletonEvent& event) {
        if (HoleTowerPoint* h = self.Get())
            h->OnEvent(event);
    });
}

void HoleTowerPoint::Attack(GameObject* point) {
    towerPoint = ObjectHandle(point);
    if (point) {
        gameObject()->SetParent(point);
        transform().SetLocalPosition(kOnPoint);
    }
    if (ITowerPointLock* lock = point ? point->GetComponent<ITowerPointLock>() : nullptr)
        lock->Shut(true);
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateHole.empty() ? a->SetAnimation(stateHole, 0, false) : nullptr;
    // With no clip playing, no event would come to free the point, so both endings run here.
    if (!entry || !entry->animation()) {
        Clean();
        Off();
    }
}

void HoleTowerPoint::OnEvent(const SkeletonEvent& event) {
    if (event.name == eventClean)
        Clean();
    else if (event.name == eventOff)
        Off();
}

// Has to run before Off, which resets towerPoint; after that there is no point left to unlock.
void HoleTowerPoint::Clean() {
    GameObject* p = towerPoint.Get();
    if (ITowerPointLock* lock = p ? p->GetComponent<ITowerPointLock>() : nullptr)
        lock->Shut(false);
}

void HoleTowerPoint::Off() {
    towerPoint.Reset();
    gameObject()->SetParent(nullptr, true);
    gameObject()->SetActive(false);
}

} // namespace lw
