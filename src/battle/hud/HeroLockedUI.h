#pragma once
// The cover of a hero slot that is not open yet. `slot` (1 to 3) names the
// slot it covers; stageRequire is the stage that opens that slot. The cover
// shows exactly while the current stage is below it; a tap on it opens the
// "BasicInfoPopup" bubble titled "Hero slot" with "notice_unlockAtStage"
// naming that stage.

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Templates.h"

namespace lw {

class HeroLockedUI : public Component, public IPointerClickHandler {
public:
    int slot = 1;
    int stageRequire = 0;

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;

    static void Reflect(Fields<HeroLockedUI>& f) { f.Field("slot", &HeroLockedUI::slot); }
};

} // namespace lw
