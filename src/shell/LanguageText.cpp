/*
 * Writes a localised text into the label on its own object, in Start and again whenever the
 * language-change list runs, until OnDestroy takes its listener off that list.
 */
#include "shell/LanguageText.h"

#include "data/TextFormat.h"
#include "platform/GameObject.h"
#include "shell/LanguageManager.h"

namespace lw {

void LanguageText::Awake() {
    text = Handle<Text>(gameObject()->GetComponent<Text>());
}

void LanguageText::Start() {
    Handle<LanguageText> self(this);
    m_listener = LanguageManager::onChangeLanguage.Add([self] {
        if (LanguageText* t = self.Get())
            t->SetText();
    });
    SetText();
}

void LanguageText::OnDestroy() {
    // Zero means no listener was added, as when the component is destroyed before Start.
    if (m_listener)
        LanguageManager::onChangeLanguage.Remove(m_listener);
    m_listener = 0;
}

void LanguageText::SetText() {
    // Fetches the label again if the handle is empty, for instance when SetText is called before
    // Awake.
    if (!text)
        text = Handle<Text>(gameObject()->GetComponent<Text>());
    Text* label = text.Get();
    if (!label || key.empty())
        return;
    std::string value = LanguageManager::GetText(key, LanguageManager::language());
    if (!formats.empty())
        value = TextFormat::Format(value, formats);
    label->text = std::move(value);
}

} // namespace lw
