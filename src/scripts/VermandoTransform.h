#pragma once
// A character of the Vermando's set piece coming out and going away: it
// appears where it stood when it woke and hides with an animation of its
// own, both on track 2.
//
// Contract
// - Apear puts the object back at posInit and plays stateApear once; when
//   that clip ends the object's spawn protocol runs (for the Vermando its
//   sequences start). A missing clip runs the protocol at once.
// - Hide(callback) keeps the callback and plays stateHide once; when that
//   clip ends the object is despawned (ObjectInit::DestroyObject, which
//   switches it off), then the callback runs. A character that is not in
//   play, or whose clip is missing, is despawned and called back at once.
//   A second Hide replaces the callback of the first.
// - CancelHide drops a hide under way: its end despawns nothing and calls
//   nobody, and the character stays out.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>
#include <string>

namespace lw {

class BaseAnimate;
class ObjectInit;

class VermandoTransform final : public Component {
public:
    static constexpr int kTrack = 2;

    std::string stateApear;
    std::string stateHide;
    Handle<BaseAnimate> animate;
    Handle<ObjectInit> init;
    std::function<void()> hideCallback;
    Vector3 posInit;

    void Apear();
    void Hide(std::function<void()> callback);
    void CancelHide();
    bool hiding() const { return m_hiding; }

    void Awake() override;

    static void Reflect(Fields<VermandoTransform>& f) {
        f.Field("stateApear", &VermandoTransform::stateApear).Field("stateHide", &VermandoTransform::stateHide);
    }

private:
    void Appeared();
    void Hidden();

    bool m_appearing = false;
    bool m_hiding = false;
};

} // namespace lw
