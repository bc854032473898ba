#pragma once
// The premium board's medal: each time it is shown it plays its appear
// animation once, then its idle animation looping.
//
// Contract
// - The skeleton graphic is the one on the same object, found when the
//   object wakes; without one the medal does nothing.
// - OnEnable (every time the object becomes active): `stateAppear` once on
//   track 0, replacing what played, and `stateIdle` queued looping on track 0
//   to start when the appear animation has played through.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class SkeletonGraphic;

class PremiumMedal final : public Component {
public:
    std::string stateAppear = "appear";
    std::string stateIdle = "idle";

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<PremiumMedal>& f) {
        f.Field("stateAppear", &PremiumMedal::stateAppear).Field("stateIdle", &PremiumMedal::stateIdle);
    }

private:
    Handle<SkeletonGraphic> m_graphic;
};

} // namespace lw
