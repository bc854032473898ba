#pragma once
// The duck of the dragon's map: it idles until the third wave is called,
// then the camera shows it vanishing while the map's dragon comes into play.
//
// Contract
// - At Start: stateIdle loops on track 0 and a wave handler is added.
// - The wave call that makes the wave number exactly 3 (once): 4 s; a zoom
//   onto the duck (speed 1, size × 0.8); 2 s; stateDisappear once on track
//   0, `ghidorad` switched on and its spawn protocol run (when it has one),
//   "duck_vanished" {"wave", "dragon" (whether there was one)} logged;
//   the clip's length + 1 s; the camera back (speed 1) and the duck off.
//   Waits in game time.
// - `ghidorad` is set on the map, or found at Start as the decoration named
//   ghidoradName; without it the duck still vanishes (logged).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Duck final : public Component {
public:
    static constexpr int kWave = 3;

    std::string stateIdle = "idle";
    std::string stateDisappear = "disappear";
    std::string ghidoradName = "Ghidorad";
    ObjectHandle ghidorad;

    bool vanishing() const { return m_started; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Duck>& f) {
        f.Field("stateIdle", &Duck::stateIdle)
            .Field("stateDisappear", &Duck::stateDisappear)
            .Field("ghidoradName", &Duck::ghidoradName)
            .Field("ghidorad", &Duck::ghidorad);
    }

private:
    void OnCallWave();
    Routine IEDisappear();

    Handle<BaseAnimate> m_animate;
    bool m_started = false;
};

} // namespace lw
