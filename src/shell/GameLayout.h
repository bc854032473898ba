#pragma once
// The scene's busy overlay, shown while cloud calls, sign-in and ads are
// under way (it covers the screen and blocks input), with an optional
// cancel button.
//
// Contract
// - ShowProcess shows or hides the overlay; calls do not nest (one hide
//   undoes any number of shows). The overlay and the cancel button are
//   independent: callers that use the button show and hide both.
// - CallButtonProcessing shows the cancel button with a caption and keeps
//   the operation (replacing an earlier one); ButtonAction (the button)
//   hides the button first and then runs the kept operation, so an
//   operation that asks for the button again leaves it shown.
// - Without a GameLayout in the scene the static calls do nothing (logged).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace lw {

class GameLayout final : public Component {
public:
    static GameLayout* Instance();

    ObjectHandle process;
    ObjectHandle buttonCancelProcess;
    Handle<Text> buttonCancelProcessText;
    std::function<void()> callbackButton;

    static void ShowProcess(bool value);
    static void CallButtonProcessing(const std::string& buttonName, std::function<void()> callback);
    static void CancelButtonProcessing();
    void ButtonAction();

    // The overlay and the cancel button as a player sees them.
    static bool IsProcessShown();
    static bool IsCancelShown();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<GameLayout>& f) {
        f.Field("process", &GameLayout::process)
            .Field("buttonCancelProcess", &GameLayout::buttonCancelProcess)
            .Field("buttonCancelProcessText", &GameLayout::buttonCancelProcessText);
    }
};

} // namespace lw
