#pragma once
// Keeps one text label localised: when it starts it shows the text of `key`
// in the current language (formatted with `formats` as {0}, {1}, ... when
// there are any) and does so again after every change of language, until it
// is destroyed. With no label on its object or an empty key it shows nothing.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/ActionList.h"

#include <string>
#include <vector>

namespace lw {

class LanguageText final : public Component {
public:
    std::string key;
    std::vector<std::string> formats;
    // The label on the same object, fetched when created.
    Handle<Text> text;

    void SetText();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<LanguageText>& f) {
        f.Field("key", &LanguageText::key).Field("formats", &LanguageText::formats);
    }

private:
    ActionList::Id m_listener = 0;
};

} // namespace lw
