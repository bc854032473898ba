#pragma once
// The window's system clipboard (IClipboard). Needs SDL's video subsystem,
// which the window starts; a refused text is logged with SDL's reason.

#include "platform/services/Clipboard.h"

namespace lw {

class SdlClipboard final : public IClipboard {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() const override;
};

} // namespace lw
