#pragma once
// The bubble shown on a tower point that a boss's bubble has shut: it
// appears and idles while the point is shut, and Off plays its disappear
// before it hides.
//
// Contract
// - Each time it is switched on: stateAppear once on track 0, stateIdle
//   queued after it, looping.
// - Off: stateDisappear once; when a clip of that name completes, the
//   bubble hides (TowerDeactive::Off). Without the clip it hides at once.
// Frame loop only.

#include "shell/BaseAnimate.h"
#include "towers/TowerDeactive.h"

#include <string>

namespace lw {

class TrackEntry;

class TowerDeactiveBubble final : public TowerDeactive {
public:
    std::string stateAppear;
    std::string stateIdle;
    std::string stateDisappear;
    Handle<BaseAnimate> animate;

    void Off() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    static void Reflect(Fields<TowerDeactiveBubble>& f) {
        f.Field("stateAppear", &TowerDeactiveBubble::stateAppear)
            .Field("stateIdle", &TowerDeactiveBubble::stateIdle)
            .Field("stateDisappear", &TowerDeactiveBubble::stateDisappear);
    }

private:
    void OnComplete(TrackEntry& entry);
    bool m_subscribed = false;
    bool m_leaving = false;
};

} // namespace lw
