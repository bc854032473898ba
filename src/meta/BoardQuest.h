#pragma once
// The quest board: one tab page per quest type (QuestGenerator), chosen by
// the tab buttons.
//
// - OnBegin shows the first tab and posts QuestItemChanged, so that every
//   row refreshes.
// - SelectTab(name): each page is shown exactly when its object name is
//   `name`; the shown page gets its OnBegin and becomes `tabSelected`; each
//   tab button shows sprite 0 when its object name is "ButtonTab" + name,
//   sprite 1 otherwise (ImageUI). A name that names no page is logged and
//   changes nothing. The battle quests' page is "BattleQuest".
// - NoticeActivate (the quest button's red dot): some quest of any type can
//   be claimed.
// - OnClose flies a hint marker to `posHint`, or without one to the menu's
//   quest button.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/GameNotice.h"
#include "shell/INotice.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BoardQuest final : public MenuBoard, public INotice, public IBoardTabs {
public:
    static constexpr const char* kBattleTab = "BattleQuest";

    std::vector<ObjectHandle> tabs;
    std::vector<ObjectHandle> buttonTabs;
    ObjectHandle posHint;
    std::string tabCurrent;
    ObjectHandle tabSelected;

    void OnBegin() override;
    void OnClose() override;
    void SelectTab(std::string_view tabName) override;
    // The button of tab `tabIndex` (1-based), or null.
    GameObject* GetButtonTab(int tabIndex) const;
    bool NoticeActivate() override;
    // The tab buttons' binding.
    void SelectTabNamed(const std::string& tabName) { SelectTab(tabName); }

    static void Reflect(Fields<BoardQuest>& f) {
        f.Field("tabs", &BoardQuest::tabs)
            .Field("buttonTabs", &BoardQuest::buttonTabs)
            .Field("posHint", &BoardQuest::posHint);
    }
};

} // namespace lw
