#pragma once
// The hole a boss's roots leave on a tower point: it shuts the point (taps
// ignored, the deactivated picture) until its own animation frees it.
//
// Contract
// - Attack(point): the hole becomes a child of the point at local
//   (0, 0, 0.5), shuts it (ITowerPointLock::Shut) and plays stateHole once.
// - Clean() frees the point; Off() switches the hole off. The hole's clip
//   calls them through its events eventClean and eventOff; a hole without
//   its clip frees the point and goes off at once.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class TrackEntry;
struct SkeletonEvent;

class HoleTowerPoint final : public Component {
public:
    static constexpr Vector3 kOnPoint{0, 0, 0.5f};

    std::string stateHole;
    std::string eventClean = "clean";
    std::string eventOff = "off";
    Handle<BaseAnimate> animate;
    ObjectHandle towerPoint;

    void Attack(GameObject* point);
    void Clean();
    void Off();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<HoleTowerPoint>& f) {
        f.Field("stateHole", &HoleTowerPoint::stateHole)
            .Field("eventClean", &HoleTowerPoint::eventClean)
            .Field("eventOff", &HoleTowerPoint::eventOff)
            .Field("animate", &HoleTowerPoint::animate);
    }

private:
    void OnEvent(const SkeletonEvent& event);
    bool m_subscribed = false;
};

} // namespace lw
