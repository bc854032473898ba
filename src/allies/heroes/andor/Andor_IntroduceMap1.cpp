/*
 * Listens to the skeleton events of any animation and lets the first suitable one open an
 * introduction board through the battle controller.
 */
#include "allies/heroes/andor/Andor_IntroduceMap1.h"

#include "battle/flow/GamePlay_Controller.h"
#include "data/GameSetup.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Andor_IntroduceMap1::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Andor_IntroduceMap1::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Andor_IntroduceMap1> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& ev) {
            if (Andor_IntroduceMap1* intro = self.Get())
                intro->OnEvent(ev.name);
        });
    }
}

void Andor_IntroduceMap1::OnEvent(std::string_view event) {
    if (show || event != eventShowPreview)
        return;
    if (GameSetup::gameMode != GameMode::normal || GameSetup::stageSelect != 1)
        return;
    // Set only after the mode and stage checks, so events elsewhere do not use up the
    // introduction. It is set even if no controller exists, and then later events do not try
    // again.
    show = true;
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance())
        controller->OpenBoard(kBoard);
}

} // namespace lw
