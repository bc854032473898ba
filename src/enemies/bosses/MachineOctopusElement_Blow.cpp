/*
 * Attack only starts the attack clip; the events of that clip then switch an object on and speed
 * up what one circle query finds.
 */
#include "enemies/bosses/MachineOctopusElement_Blow.h"

#include "battle/core/ISpeedUp.h"
#include "battle/state/IBattleServices.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/anim/TrackEntry.h"

namespace lw {

namespace {
constexpr size_t kOctopusBlowRoom = 256;
} // namespace

void MachineOctopusElement_Blow::Awake() {
    MachineOctopusElement::Awake();
    m_colliders.reserve(kOctopusBlowRoom);
}

void MachineOctopusElement_Blow::Attack() {
    ForceAttack(stateAttack);
}

void MachineOctopusElement_Blow::OnAttackEvent(TrackEntry& entry, const SkeletonEvent&) {
    // The clip name is compared so that events of other clips do nothing; with an empty
    // stateAttack no event has an effect.
    if (stateAttack.empty() || entry.animationName() != stateAttack)
        return;
    if (GameObject* blow = blowObj.Get())
        blow->SetActive(true);
    // The circle is centred on the world origin, so where the tentacle stands has no influence.
    Physics2D::OverlapCircleAll(Vector2{0, 0}, kReach, layerTarget, m_colliders);
    for (Collider2D* c : m_colliders)
        if (ISpeedUp* s = c && c->gameObject() ? c->gameObject()->GetComponent<ISpeedUp>() : nullptr)
            s->SpeedUp(timeSpeedUp);
    BattleServices().PlaySound("octopus_blow");
}

} // namespace lw
