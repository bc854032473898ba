#include "battle/hud/HeroLockedUI.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "shell/InfoPopup.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

#include <string>

namespace lw {

void HeroLockedUI::Start() {
    // Each cover reads the stage of its own slot: one stage for every cover
    // (the next slot's) would also cover the slots already open.
    const std::vector<int>& stages = GameDatas::stagesRequireUnlockHeroSlot();
    stageRequire = slot >= 1 && slot <= int(stages.size()) ? stages[size_t(slot - 1)] : 0;
    gameObject()->SetActive(GameDatas::StageCurrent() < stageRequire);
}

void HeroLockedUI::OnPointerClick(PointerEventData&) {
    if (InfoPopup* bubble = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup")) {
        Vector3 p = transform().position();
        bubble->Show(p.x, p.y, "Hero slot",
                     LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(stageRequire)}));
    }
}

} // namespace lw
