#pragma once
// The start scene's music: played once for three passes of its clip (in
// real time), then stopped; it does not restart by itself.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class GameStart_SoundTracks final : public Component {
public:
    // The music's key (a clip name).
    std::string packClip;

    // Starts the music routine again.
    void PlayMusic();
    // Stops the routine and fades the music out.
    void Stop();

    static void Reflect(Fields<GameStart_SoundTracks>& f) { f.Field("packClip", &GameStart_SoundTracks::packClip); }

private:
    Routine IEMusic();
    RoutineHandle m_music;
};

} // namespace lw
