#pragma once
// The notice popup: one text and a close button (bound in the scene).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <string>

namespace lw {

class PopupNotice final : public Component, public IPopup {
public:
    Handle<Text> describeText;

    // Shows the popup with the text; a shown popup only takes the new text.
    void Show(const std::string& text);
    void Close();
    void InitPopup() override {}

    static void Reflect(Fields<PopupNotice>& f) { f.Field("describeText", &PopupNotice::describeText); }
};

} // namespace lw
