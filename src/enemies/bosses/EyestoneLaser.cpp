/*
 * Plays the battery's attack clip and turns each of its events into a volley. Action only forces
 * the clip and waits; OnEvent does the shooting, through the base's FireVolley, which finds the
 * targets anew and hands over each spawned bolt.
 */
#include "enemies/bosses/EyestoneLaser.h"

#include "battle/state/IBattleServices.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/LaserShoot.h"

namespace lw {

void EyestoneLaser::Awake() {
    EyestoneElement::Awake();
    if (!findTarget)
        findTarget = Handle<EyestoneLaser_FindTarget>(gameObject()->GetComponent<EyestoneLaser_FindTarget>());
    m_targets.reserve(Base_FindTarget::kReservedFound);
}

Routine EyestoneLaser::Action() {
    return IEPlay(animate, stateAttack, 1);
}

void EyestoneLaser::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    EyestoneLaser_FindTarget* finder = findTarget.Get();
    // Other parts' clips raise events on the same skeleton, so only this part's own clip may fire.
    if (stateAttack.empty() || entry.animationName() != stateAttack || !finder)
        return;
    const uint32_t layer = finder->LayerOpponent();
    FireVolley<LaserShoot>(*finder, m_targets, laserSource, posAttack, max,
                           [this, layer](LaserShoot& bolt, Vector3 at) {
                               // Bolts are pooled, so damage and layer are set on each one before
                               // it flies, replacing what its last use left.
                               bolt.damager = Damager(damage);
                               bolt.layerOpponent = layer;
                               bolt.Fire(at);
                           });
    BattleServices().PlaySound("eyestone_laser");
}

} // namespace lw
