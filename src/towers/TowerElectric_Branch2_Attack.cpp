/*
 * Copies the element's current values into one ElectricArming and hands it to the pooled ball with
 * the victim.
 */
#include "towers/TowerElectric_Branch2_Attack.h"

#include "platform/GameObject.h"
#include "towers/projectiles/IElectricBall.h"

namespace lw {

bool TowerElectric_Branch2_Attack::Launch(GameObject* shot, GameObject* victim) {
    IElectricBall* ball = shot->GetComponent<IElectricBall>();
    // Returns before electricShockData() is called, so no ability roll is spent.
    if (!ball)
        return false;
    ElectricArming arming;
    arming.layerOpponent = layerTarget();
    arming.typeTargets = typeTargets();
    arming.damager = damager();
    arming.electricShockData = electricShockData();
    arming.spread = spread();
    ball->Throw(arming, victim);
    return true;
}

} // namespace lw
