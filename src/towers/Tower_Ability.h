#pragma once
// The bonus a tower kind grants when it is built as the upper tower of a
// stack. The point calls ForceAbility once, when that build completes; the
// bonus adds to the point's TowerPointAbility and lasts until the point is
// cleared. The pop-up helper shows the kind's pooled bonus effect 1 unit
// above the tower.

#include "platform/Component.h"

#include <string_view>

namespace lw {

class TowerPoint;

class Tower_Ability : public Component {
public:
    virtual void ForceAbility(TowerPoint& point) = 0;

protected:
    // The pooled effect `popName` at this tower's world position + (0, 1, 0).
    void ShowPop(std::string_view popName);
};

} // namespace lw
