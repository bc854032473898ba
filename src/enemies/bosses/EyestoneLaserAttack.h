#pragma once
// The hit collider of the Eyestone head's beam (a trigger the beam carries
// along its sweep): a collider on layerTarget that enters it is hit once
// per entry with `damager`, and a tower point among them is shut for
// timeStun s with "TowerDeactivate_Burn".
// Frame loop only.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class Collider2D;
class GameObject;

class EyestoneLaserAttack final : public Component {
public:
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Burn";

    uint32_t layerTarget = 0;
    Damager damager;
    float timeStun = 0;

    void OnTriggerEnter2D(Collider2D* other) override;
    // The hit of one entry.
    void Strike(GameObject* target);

    static void Reflect(Fields<EyestoneLaserAttack>& f) { f.Field("layerTarget", &EyestoneLaserAttack::layerTarget); }
};

} // namespace lw
