#include "scripts/VermanMap5_BuffHellFire.h"

#include "battle/core/IHellFire.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void VermanMap5_BuffHellFire::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    targets.reserve(kMaxTargets);
}

void VermanMap5_BuffHellFire::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    Handle<VermanMap5_BuffHellFire> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        VermanMap5_BuffHellFire* b = self.Get();
        if (b && entry.trackIndex() == kTrack && entry.animationName() == b->stateBuffHellFire)
            b->HellFire();
    });
}

Vector3 VermanMap5_BuffHellFire::posCheck() const {
    return transform().position();
}

bool VermanMap5_BuffHellFire::Action() {
    targets.clear();
    for (GameObject* unit : FindTargets()) {
        if (targets.size() == kMaxTargets)
            break;
        targets.emplace_back(unit);
    }
    if (targets.empty())
        return false;
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateBuffHellFire, kTrack, 1);
    return true;
}

void VermanMap5_BuffHellFire::HellFire() {
    for (const ObjectHandle& t : targets)
        if (GameObject* unit = t.Get(); unit && unit->activeInHierarchy())
            if (IHellFire* fire = unit->GetComponent<IHellFire>())
                fire->HellFire(kHellFireTime);
}

} // namespace lw
