/*
 * Shows a text on the popup's object and, while the event log is on, records each showing through
 * a helper shared with the confirm popup, so both write the same three fields.
 */
#include "shell/PopupNotice.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"

namespace lw {

void RecordNoticeShown(std::string_view popup, std::string_view key, std::string_view text) {
    if (EventLog::Enabled())
        EventLog::Record("notice_shown", {{"popup", popup}, {"key", key}, {"text", text}});
}

void PopupNotice::Show(const std::string& text, std::string_view key) {
    RecordNoticeShown(gameObject()->name, key, text);
    gameObject()->SetActive(true);
    if (Text* t = describeText.Get())
        t->text = text;
}

void PopupNotice::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
