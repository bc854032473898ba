#pragma once
// The element of one archer tower level object: its soldiers stand in two
// groups, one shown when the target is in front of the tower (lower depth
// than the element's own z), one when it is behind; each attack goes to the
// next soldier of the group in use, the cyclic index shared by both groups
// and set back to 0 when it runs past the group's last soldier.
//
// The soldiers are those found under frontObj and behindObj (active or
// not) when the element wakes; a group without soldiers shoots nothing.

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/TowerElement_Attack.h"

#include <vector>

namespace lw {

class SoldierArcher_Attack;

class TowerArcher_Attack final : public TowerElement_Attack {
public:
    ObjectHandle frontObj;
    ObjectHandle behindObj;
    std::vector<Handle<SoldierArcher_Attack>> soldiersFront;
    std::vector<Handle<SoldierArcher_Attack>> soldiersBehind;
    int soldierIndex = 0;

    void Attack(GameObject* target) override;
    // Shows the group for a target at `position` and makes it the one in use.
    void CaculateSoldiers(Vector3 position);
    // The group in use.
    const std::vector<Handle<SoldierArcher_Attack>>& soldiers() const {
        return m_behind ? soldiersBehind : soldiersFront;
    }

    void Awake() override;

    static void Reflect(Fields<TowerArcher_Attack>& f) {
        f.Field("frontObj", &TowerArcher_Attack::frontObj).Field("behindObj", &TowerArcher_Attack::behindObj);
    }

private:
    bool m_behind = false;
};

} // namespace lw
