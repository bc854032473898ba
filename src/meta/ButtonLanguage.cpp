/*
 * Holds one listener id from Start to OnDestroy, so the mark is redrawn whichever button changed
 * the language, while the title is written just once at start.
 */
#include "meta/ButtonLanguage.h"

#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"

namespace lw {

void ButtonLanguage::Start() {
    if (Text* t = title.Get())
        t->text = LanguageManager::GetText("languageName", language);
    Handle<ButtonLanguage> self(this);
    m_listener = LanguageManager::onChangeLanguage.Add([self] {
        if (ButtonLanguage* b = self.Get())
            b->Setup();
    });
    Setup();
}

void ButtonLanguage::Setup() {
    if (ImageUI* i = image.Get())
        i->SetIndex(LanguageManager::language() == language ? 1 : 0);
}

void ButtonLanguage::Select() {
    LanguageManager::SetLanguage(language);
    LoadingManager::Reload();
}

void ButtonLanguage::OnDestroy() {
    if (m_listener)
        LanguageManager::onChangeLanguage.Remove(m_listener);
    // Zero stands for no listener, so a repeated call removes nothing.
    m_listener = 0;
}

} // namespace lw
