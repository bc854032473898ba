#pragma once
// One language of the language board.
//
// - When it starts: `title` shows the language's own name (the text of
//   "languageName" in `language`), and the button follows every language
//   change (LanguageManager::onChangeLanguage) until it is destroyed.
// - Setup: `image` shows sprite 1 while `language` is the current language,
//   else sprite 0.
// - Select: makes `language` the current language (stored; the change event
//   redraws every label at once) and reloads the scene, so that every text
//   is drawn again.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/ActionList.h"
#include "shell/ImageUI.h"

#include <string>

namespace lw {

class ButtonLanguage final : public Component {
public:
    Handle<Text> title;
    Handle<ImageUI> image;
    std::string language;

    void Setup();
    void Select();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<ButtonLanguage>& f) {
        f.Field("title", &ButtonLanguage::title)
            .Field("image", &ButtonLanguage::image)
            .Field("language", &ButtonLanguage::language);
    }

private:
    ActionList::Id m_listener = 0;
};

} // namespace lw
