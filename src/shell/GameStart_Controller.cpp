/*
 * Takes the player from the start button through sign-in to the next screen. Continue passes one
 * callback for both outcomes, so a success and a cancelled retry both end in Next. A failed
 * attempt can repeat through the popup until one of the two happens. Nothing here clears
 * m_continuing, so a controller continues only once.
 */
#include "shell/GameStart_Controller.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSettings.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/services/Attribution.h"
#include "platform/services/SignInService.h"
#include "shell/Board_UIs.h"
#include "shell/GameLayout.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/PopupConfirm.h"
#include "shell/PopupManager.h"

namespace lw {

void GameStart_Controller::Awake() {
    // Used when the template left the field unset.
    if (!soundTracks)
        soundTracks = Handle<GameStart_SoundTracks>(gameObject()->GetComponent<GameStart_SoundTracks>());
    if (Prefs().GetInt(kPrefFirstOpen, 0) == 0) {
        Prefs().SetInt(kPrefFirstOpen, 1);
        if (EventLog::Enabled())
            EventLog::Record("first_open");
        Attribution().LogEvent(GameSettings::instance().tokenFirstOpen);
    }
}

void GameStart_Controller::Start() {
    if (GameStart_SoundTracks* music = soundTracks.Get())
        music->PlayMusic();
}

void GameStart_Controller::Continue() {
    if (m_continuing)
        return;
    m_continuing = true;
    if (EventLog::Enabled())
        EventLog::Record("start_pressed");
    // The sign-in may answer after this controller is gone. The handle then gives null and Next is
    // skipped, where a captured `this` would dangle.
    Handle<GameStart_Controller> self(this);
    auto next = [self] {
        if (GameStart_Controller* c = self.Get())
            c->Next();
    };
    if (lw::SignInService().IsSignedIn())
        Next();
    else
        SignInService(next, next);
}

// Static, so the retry can call it again with the same callbacks without holding a controller.
void GameStart_Controller::SignInService(std::function<void()> onSuccess, std::function<void()> onFail) {
    GameLayout::ShowProcess(true);
    lw::SignInService().SignIn([onSuccess, onFail](bool signedIn) {
        GameLayout::ShowProcess(false);
        if (signedIn) {
            // The callback runs before the event is posted, so listeners hear of the change after
            // Next has already acted.
            if (onSuccess)
                onSuccess();
            EventDispatcher::PostEvent(EventID::ServiceChanged, true);
            return;
        }
        PopupConfirm* retry = PopupManager::OpenPopup<PopupConfirm>("ConfirmSigninPopup");
        if (!retry) {
            // No way to ask again: go on as a cancelled retry would.
            if (onFail)
                onFail();
            return;
        }
        retry->Show(
            LanguageManager::GetText("notice_signIn"), [onSuccess, onFail] { SignInService(onSuccess, onFail); },
            onFail, "notice_signIn");
    });
}

void GameStart_Controller::Next() {
    // Any stage other than 1 leaves for the menu; stage 1 stays in this scene for the intro.
    if (GameDatas::StageCurrent() != 1) {
        LoadingManager::LoadScene("GameMenu");
        return;
    }
    if (GameStart_SoundTracks* music = soundTracks.Get())
        music->Stop();
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenBoard("BoardIntro");
}

} // namespace lw
