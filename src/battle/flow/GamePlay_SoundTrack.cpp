/*
 * Plays the battle's music from one coroutine, which asks the controller found in Awake whether
 * the end has begun before it starts each track.
 */
#include "battle/flow/GamePlay_SoundTrack.h"

#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void GamePlay_SoundTrack::Awake() {
    m_controller = Handle<GamePlay_Controller>(gameObject()->GetComponent<GamePlay_Controller>());
}

void GamePlay_SoundTrack::Start() {
    if (!soundTracks.empty())
        StartCoroutine(IEMusic());
}

// Without a controller this stays false and the music keeps looping.
bool GamePlay_SoundTrack::EndBegun() const {
    GamePlay_Controller* c = m_controller.Get();
    return c && c->callEndGame;
}

Routine GamePlay_SoundTrack::IEMusic() {
    while (!EndBegun()) {
        // The upper bound is exclusive, so the list must not be empty; Start checks that.
        const std::string& track = soundTracks[size_t(Random::Cosmetic().Range(0, int(soundTracks.size())))];
        float length = BattleServices().PlayMusicStatic(track);
        co_await WaitForSecondsRealtime{length};
        if (!EndBegun())
            BattleServices().PlayMusicStatic("");
        co_await WaitForSecondsRealtime{Random::Cosmetic().Range(25.0f, 40.0f)};
        co_await WaitForSeconds{1};
    }
}

} // namespace lw
