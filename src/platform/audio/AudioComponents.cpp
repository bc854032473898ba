#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"

namespace lw {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    // Registration runs as each engine is made, which is when audio starts afresh.
    if (Engine* engine = Engine::Current())
        Audio::AttachTo(*engine);
}

} // namespace lw
