/*
 * Shows a board button as open or locked and decides what a press does, with the colours set in
 * Start but the gate tested afresh in Select, so a press follows the current stage.
 */
#include "shell/LockedBoardButton.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/InfoPopup.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

namespace lw {

bool LockedBoardButton::condition() const {
    // The comparison is strict: with a gate of 9, stage 9 is still locked and stage 10 opens it,
    // which is the number the notice in Select names.
    return GameDatas::StageCurrent() > gate();
}

void LockedBoardButton::Activate(bool value) {
    for (const Handle<Image>& h : images)
        if (Image* image = h.Get()) {
            image->SetMaterialFloat("_EffectAmount", value ? 0.f : 1.f);
            image->SetMaterialFloat("_BrightnessAmount", value ? 1.f : 0.6f);
        }
}

void LockedBoardButton::Select() {
    if (condition()) {
        if (Board_UIs* boards = Board_UIs::Instance())
            boards->OpenBoard(boardName());
        return;
    }
    if (InfoPopup* bubble = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup")) {
        Vector3 p = transform().position();
        bubble->Show(p.x, p.y, LanguageManager::GetText("notice"),
                     LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(gate() + 1)}));
    }
}

void LockedBoardButton::Start() {
    Activate(condition());
}

} // namespace lw
