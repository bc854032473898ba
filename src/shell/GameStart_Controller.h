#pragma once
// The start scene's controller.
//
// - When it wakes (while the start scene's objects are made): on the first
//   launch of this installation (the plain preference "FirstOpen" absent or
//   0) it writes "FirstOpen" = 1 and sends the first-open attribution event.
// - When it starts: the start-scene music.
// - Continue (the start button): signs in unless signed in already (a
//   failure offers a retry in "ConfirmSigninPopup"; its cancel goes on as a
//   success would), then loads "GameMenu", or for a new player (current
//   stage 1) stops the music and opens "BoardIntro". Presses while a
//   continue is under way are ignored.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/GameStart_SoundTracks.h"

#include <functional>

namespace lw {

class GameStart_Controller final : public Component {
public:
    static constexpr const char* kPrefFirstOpen = "FirstOpen";

    Handle<GameStart_SoundTracks> soundTracks;

    void Continue();
    bool continuing() const { return m_continuing; }

    // Signs in under the busy overlay; on success runs onSuccess and posts
    // ServiceChanged (true); on failure offers the retry popup, whose OK
    // tries again and whose cancel runs onFail.
    static void SignInService(std::function<void()> onSuccess, std::function<void()> onFail);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GameStart_Controller>& f) { f.Field("soundTracks", &GameStart_Controller::soundTracks); }

private:
    void Next();

    bool m_continuing = false;
};

} // namespace lw
