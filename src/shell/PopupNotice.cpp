#include "shell/PopupNotice.h"

#include "platform/GameObject.h"

namespace lw {

void PopupNotice::Show(const std::string& text) {
    gameObject()->SetActive(true);
    if (Text* t = describeText.Get())
        t->text = text;
}

void PopupNotice::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
