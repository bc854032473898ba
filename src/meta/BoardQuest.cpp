/*
 * Switches the quest board between pages by comparing object names, which are the only link
 * between a page and its button. Opening the board selects the first page and then posts the quest
 * event, so the event goes out after that page has run its own OnBegin. The claim check reads the
 * quest data alone and does not depend on the page shown.
 */
#include "meta/BoardQuest.h"

#include "data/EventDispatcher.h"
#include "data/ResourcesData.h"
#include "meta/ITab.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/EffectManager.h"
#include "shell/ImageUI.h"

namespace lw {

void BoardQuest::OnBegin() {
    if (!tabs.empty())
        if (GameObject* first = tabs.front().Get())
            SelectTab(first->name);
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void BoardQuest::OnClose() {
    EffectManager::BoardHint(gameObject(), posHint.Get() ? posHint.Get() : MenuObject("Quest"));
}

void BoardQuest::SelectTab(std::string_view tabName) {
    bool known = false;
    for (const ObjectHandle& h : tabs)
        if (const GameObject* tab = h.Get(); tab && tab->name == tabName)
            known = true;
    // Checked before anything changes, because the loop below would otherwise hide all pages for
    // an unknown name.
    if (!known) {
        LW_LOG_WARN("the quest board has no tab '" + std::string(tabName) + "'; the tab stays as it is");
        return;
    }
    tabCurrent = std::string(tabName);
    for (const ObjectHandle& h : tabs) {
        GameObject* tab = h.Get();
        if (!tab)
            continue;
        const bool shown = tab->name == tabName;
        tab->SetActive(shown);
        if (!shown)
            continue;
        tabSelected = h;
        for (const auto& c : tab->components())
            if (ITab* page = dynamic_cast<ITab*>(c.get()))
                page->OnBegin();
    }
    // For "BattleQuest" the button named "ButtonTabBattleQuest" gets sprite 0.
    const std::string buttonName = "ButtonTab" + std::string(tabName);
    for (const ObjectHandle& h : buttonTabs)
        if (GameObject* button = h.Get())
            if (ImageUI* image = button->GetComponent<ImageUI>())
                image->SetIndex(button->name == buttonName ? 0 : 1);
}

GameObject* BoardQuest::GetButtonTab(int tabIndex) const {
    // The lower bound catches 0, which would otherwise index at -1; with 3 buttons, 1 to 3 pass.
    if (tabIndex < 1 || size_t(tabIndex) > buttonTabs.size())
        return nullptr;
    return buttonTabs[size_t(tabIndex - 1)].Get();
}

bool BoardQuest::NoticeActivate() {
    for (const auto& quest : ResourcesData::GetQuestDatas())
        if (quest && quest->canClaim())
            return true;
    return false;
}

} // namespace lw
