#pragma once
// The full-screen hand of the magic-hand item, a scene object of the HUD.
//
// Contract
// - Instance() is the scene's hand from its Awake until it is destroyed
//   (the hand's own object stays active; `graphic` and `panel` are shown
//   only while it acts).
// - Action(callback): stores the callback, shows the hand and its flash
//   panel and plays stateAction once on track 0 with the sound
//   "magic_hand". On that animation's eventAttack the callback runs (the
//   strike); on its eventBlink the panel flashes three times (0.05 s on,
//   0.05 s off, scaled time, ending off); when it completes the hand and
//   its panel hide. Events of other animations are ignored. Without the
//   animation the strike runs at once and the hand hides.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>
#include <string>
#include <string_view>

namespace lw {

class BaseAnimate;

class MagicHand final : public Component {
public:
    static constexpr float kBlink = 0.05f;
    static constexpr int kBlinks = 3;

    std::string stateAction;
    std::string eventBlink;
    std::string eventAttack;
    ObjectHandle panel;
    ObjectHandle graphic;
    std::function<void()> callback;

    static MagicHand* Instance();

    void Action(std::function<void()> onAttack);
    void Blink();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<MagicHand>& f) {
        f.Field("stateAction", &MagicHand::stateAction)
            .Field("eventBlink", &MagicHand::eventBlink)
            .Field("eventAttack", &MagicHand::eventAttack)
            .Field("panel", &MagicHand::panel)
            .Field("graphic", &MagicHand::graphic);
    }

private:
    Routine IEBlink();
    void OnEvent(std::string_view animation, std::string_view event);
    void OnComplete(std::string_view animation);
    void Hide();
    BaseAnimate* Animate() const;

    RoutineHandle m_blink;
};

} // namespace lw
