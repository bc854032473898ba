#pragma once
// The plain bullet of alien soldiers, pets and a scripted stage character:
// it homes (its TargetMove) on its target plus an offset and hits it.
//
// Fire(target, offset): no target (null or destroyed) switches it off;
// else the mover's offset becomes `offset`, the bullet's +x turns toward
// the aim (the target's Body centre, the target without one) and it flies
// there. On arrival the target takes TakeDamage(the bullet, damager); the
// bullet is hidden (z - 1000) and off 2 s later.
// Arming: damager, set by the shooter for each shot.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/TargetMove.h"

namespace lw {

class Bullet final : public Component {
public:
    Damager damager;
    Handle<TargetMove> targetMove;

    void Fire(GameObject* target, Vector3 offset);

    void Awake() override;

    static void Reflect(Fields<Bullet>& f) { f.Field("targetMove", &Bullet::targetMove); }

private:
    void OnArrived();

    ObjectHandle m_target;
};

} // namespace lw
