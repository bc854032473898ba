#pragma once
// A snow decoration of the ice tower: its children (the look) are shown
// only while skill 4 of the tower it belongs to (the Tower among its
// parents) is bought. The marker's own object stays active, so that a
// pooled tower built again with other skills shows the right look: the
// look follows the tower's skill level in every update.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Tower;

class SnowTowerIce final : public Component {
public:
    static constexpr int kSkill = 4;

    Handle<Tower> tower;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<SnowTowerIce>&) {}
};

} // namespace lw
