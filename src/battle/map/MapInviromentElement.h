#pragma once
// An animated decoration of a map: from its first frame on, it loops
// `stateIdle` on track 0 for a random 5 to 10 s of game time, then plays
// `stateAction` once and waits its length, and again.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class SkeletonAnimation;

class MapInviromentElement : public Component {
public:
    static constexpr float kIdleMin = 5;
    static constexpr float kIdleMax = 10;

    std::string stateIdle;
    std::string stateAction;
    Handle<SkeletonAnimation> skeletonAnimation;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<MapInviromentElement>& f) {
        f.Field("stateIdle", &MapInviromentElement::stateIdle).Field("stateAction", &MapInviromentElement::stateAction);
    }

private:
    Routine IEAction();
};

} // namespace lw
