#pragma once
// The confirm popup: a text with OK and cancel.
//
// Contract
// - Show shows the popup with the text and keeps both operations,
//   replacing earlier ones (either may be empty).
// - OnOk and OnCancel hide the popup first and then run their operation
//   (if any), so an operation that shows this popup again leaves it shown
//   with its new text and operations.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <functional>
#include <string>
#include <string_view>

namespace lw {

class PopupConfirm final : public Component, public IPopup {
public:
    Handle<Text> describeText;
    std::function<void()> callback;
    std::function<void()> cancel;

    // Recorded as "notice_shown" (PopupNotice.h) with `key`.
    void Show(const std::string& text, std::function<void()> callback, std::function<void()> cancel,
              std::string_view key = {});
    void OnOk();
    void OnCancel();
    void InitPopup() override {}

    static void Reflect(Fields<PopupConfirm>& f) { f.Field("describeText", &PopupConfirm::describeText); }

private:
    void Answer(std::function<void()> operation);
};

} // namespace lw
