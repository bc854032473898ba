#include "scripts/VermanMap5_ThrowSkull.h"

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void VermanMap5_ThrowSkull::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void VermanMap5_ThrowSkull::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    Handle<VermanMap5_ThrowSkull> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        VermanMap5_ThrowSkull* s = self.Get();
        if (s && entry.trackIndex() == kTrack && entry.animationName() == s->stateThrowSkull)
            s->Throw();
    });
    a->AddComplete([self](TrackEntry& entry) {
        VermanMap5_ThrowSkull* s = self.Get();
        if (s && entry.trackIndex() == kTrack && entry.animationName() == s->stateThrowSkull)
            s->FaceLeft();
    });
}

Vector3 VermanMap5_ThrowSkull::posCheck() const {
    return transform().position();
}

bool VermanMap5_ThrowSkull::Action() {
    GameObject* found = FindTarget();
    target = ObjectHandle(found);
    if (!found)
        return false;
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateThrowSkull, kTrack, 1);
    if (Body* b = body.Get())
        b->RotateTo(found->transform().position());
    return true;
}

void VermanMap5_ThrowSkull::Throw() {
    GameObject* victim = target.Get();
    if (!victim || !victim->activeInHierarchy())
        return;
    const GameObject* from = posAttack.Get();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, (from ? from : gameObject())->transform().position());
    if (Cannon* shell = shot ? shot->GetComponent<Cannon>() : nullptr) {
        shell->damager = Damager{};
        shell->damager.damage = kDamage;
        shell->layerOpponent = layerOpponent;
        shell->Fire(victim->transform().position());
    }
}

void VermanMap5_ThrowSkull::FaceLeft() {
    if (Body* b = body.Get())
        b->RotateTo(transform().position() - Vector3{1, 0, 0});
}

} // namespace lw
