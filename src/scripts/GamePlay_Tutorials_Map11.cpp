/*
 * Delays the waves of one stage while the camera visits the Captain. Start decides whether the
 * scene plays; IEAction then takes over the opening camera component, zooms in, triggers the joke
 * and zooms out. Both of its exits go through Map11ReleaseWaves, which sets the flag that the
 * waves wait for.
 */
#include "scripts/GamePlay_Tutorials_Map11.h"

#include "battle/camera/Camera_View.h"
#include "battle/camera/Camera_ViewStart.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/Captain.h"
#include "scripts/TutorialBattle.h"
#include "scripts/TutorialLog.h"

namespace lw {

namespace {
constexpr const char* kMap11Script = "map11";

void Map11ReleaseWaves() {
    if (Camera_ViewStart* opening = Camera_ViewStart::Instance())
        opening->complete = true;
    LogTutorialDone(kMap11Script);
}
} // namespace

void GamePlay_Tutorials_Map11::Start() {
    if (GameSetup::stageSelect != kStage || GameDatas::IsUnlockedHero(HeroID::dylan))
        return;
    StartCoroutine(IEAction());
}

Routine GamePlay_Tutorials_Map11::IEAction() {
    // Done before the first wait, so the waves are already held while the scene is being prepared.
    if (Camera_ViewStart* opening = Camera_ViewStart::Instance()) {
        opening->SetEnabled(false);
        opening->complete = false;
    }
    co_await WaitForSeconds{1};
    co_await WaitEndOfFrame{};
    Captain* captain = Captain::Instance();
    if (!captain || !captain->gameObject()->activeInHierarchy() || !Camera_View::Instance()) {
        LW_LOG_WARN("the captain's stage opening has no Captain or camera; the waves go on");
        Map11ReleaseWaves();
        co_return;
    }
    LogTutorialStep(kMap11Script, 1);
    Camera_View::ViewIn(captain->transform().position(), kZoomSpeed, kZoom);
    co_await WaitWhile(&CameraViewMoving);
    LogTutorialStep(kMap11Script, 2);
    // Looked up again because the Captain may have gone during the zoom; the scene then continues
    // without the joke.
    if (Captain* c = Captain::Instance())
        c->Joke();
    co_await WaitForSeconds{kJoke};
    LogTutorialStep(kMap11Script, 3);
    if (Camera_View::Instance()) {
        Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
        co_await WaitWhile(&CameraViewMoving);
    }
    Map11ReleaseWaves();
}

} // namespace lw
