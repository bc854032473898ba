/*
 * Keeps one pair of operations per showing and runs at most one of them, since both buttons go
 * through Answer.
 */
#include "shell/PopupConfirm.h"

#include "platform/GameObject.h"
#include "shell/PopupNotice.h"

namespace lw {

void PopupConfirm::Show(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel,
                        std::string_view key) {
    RecordNoticeShown(gameObject()->name, key, text);
    gameObject()->SetActive(true);
    if (Text* t = describeText.Get())
        t->text = text;
    callback = std::move(onOk);
    cancel = std::move(onCancel);
}

void PopupConfirm::OnOk() {
    Answer(std::move(callback));
}

void PopupConfirm::OnCancel() {
    Answer(std::move(cancel));
}

// The chosen operation has been moved out of its field into the parameter, so neither the clearing
// here nor a Show made from inside it destroys it while it runs.
void PopupConfirm::Answer(std::function<void()> operation) {
    callback = nullptr;
    cancel = nullptr;
    gameObject()->SetActive(false);
    if (operation)
        operation();
}

} // namespace lw
