#include "platform/services/Clipboard.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IClipboard>& CurrentClipboard() {
    static std::unique_ptr<IClipboard> clipboard;
    return clipboard;
}

} // namespace

bool StandInClipboard::SetText(std::string_view text) {
    m_text = std::string(text);
    EventLog::Record("clipboard", {{"call", "SetText"}, {"text", m_text}});
    return true;
}

IClipboard& Clipboard() {
    auto& clipboard = CurrentClipboard();
    if (!clipboard)
        clipboard = std::make_unique<StandInClipboard>();
    return *clipboard;
}

void SetClipboard(std::unique_ptr<IClipboard> clipboard) {
    CurrentClipboard() = std::move(clipboard);
}

} // namespace lw
