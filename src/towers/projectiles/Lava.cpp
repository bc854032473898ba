#include "towers/projectiles/Lava.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void Lava::Action(float time) {
    Extensions::SetOff(gameObject(), time);
}

void Lava::OnTriggerEnter2D(Collider2D* other) {
    GameObject* victim = other ? other->gameObject() : nullptr;
    if (victim && Extensions::CompareLayer(victim, layerTarget))
        ShotHit::Damage(victim, this, damager);
}

} // namespace lw
