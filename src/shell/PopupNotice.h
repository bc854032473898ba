#pragma once
// The notice popup: one text and a close button (bound in the scene).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <string>
#include <string_view>

namespace lw {

// Records "notice_shown" for a notice or confirm popup.
void RecordNoticeShown(std::string_view popup, std::string_view key, std::string_view text);

class PopupNotice final : public Component, public IPopup {
public:
    Handle<Text> describeText;

    // Shows the popup with the text; a shown popup only takes the new text.
    // Recorded as "notice_shown" {"popup", "key", "text"}, `key` being the
    // localisation key of the text (empty for a text of no key).
    void Show(const std::string& text, std::string_view key = {});
    void Close();
    void InitPopup() override {}

    static void Reflect(Fields<PopupNotice>& f) { f.Field("describeText", &PopupNotice::describeText); }
};

} // namespace lw
