#pragma once
// The effect at a road's end: hidden when created, shown at each
// EnemyEndRoad on the event bus. It hides itself again (at the end of its
// animation, for instance).

#include "platform/Component.h"

namespace lw {

class EndRoadEffect : public Component {
public:
    void Awake() override;
};

} // namespace lw
