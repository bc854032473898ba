#pragma once
// The battle's music loop: a random track, then a quiet spell of 25 to 40
// seconds, and again, until the end of the battle begins.
//
// Contract
// - Starts at the first frame. Track lengths and the quiet spell run in real
//   time; one more second of game time follows each spell, so the loop
//   holds while the battle is paused.
// - Without tracks there is no music loop at all.
// - The music stops (fades out) after each track unless the end has begun
//   (the end sequence fades it out itself).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class GamePlay_Controller;

class GamePlay_SoundTrack final : public Component {
public:
    std::vector<std::string> soundTracks;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GamePlay_SoundTrack>& f) { f.Field("soundTracks", &GamePlay_SoundTrack::soundTracks); }

private:
    Routine IEMusic();
    bool EndBegun() const;

    Handle<GamePlay_Controller> m_controller;
};

} // namespace lw
