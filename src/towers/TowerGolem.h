#pragma once
// The golem tower: a stone thrower on its three normal levels; choosing a
// branch at level 3 turns it into a walking golem that leaves the point.
//
// Contract
// - LevelUp with branch 0 is the ordinary level-up (levels 1 to 3).
// - LevelUp once the upgrade ring has set branch 1 or 2: a pooled golem of
//   fireGolemSource (branch 1) or iceGolemSource (branch 2), object
//   template names, comes to the point's position, is spawned and ordered
//   to walk (speed factor 1) to the point's current rally point
//   (pointSoldierFlag); the point is cleared (every tower of the stack
//   despawned, multipliers and hell fire reset) and an upgrade ring open on
//   it is closed. It answers true: the ring takes the branch price once, as
//   for any tower that leaves its point. A golem that cannot be made (no
//   template, no spawner) leaves the tower as it was at level 3 and
//   answers false, so nothing is paid.
// - CreateGolem(source): the golem of that template released from the
//   point, or null.
// Frame loop only.

#include "platform/Templates.h"
#include "towers/Tower.h"

#include <string>

namespace lw {

class TowerGolem final : public Tower {
public:
    std::string iceGolemSource;
    std::string fireGolemSource;

    [[nodiscard]] bool LevelUp() override;
    GameObject* CreateGolem(const std::string& source);

    static void Reflect(Fields<TowerGolem>& f) {
        ReflectBase(f);
        f.Field("iceGolemSource", &TowerGolem::iceGolemSource).Field("fireGolemSource", &TowerGolem::fireGolemSource);
    }
};

} // namespace lw
