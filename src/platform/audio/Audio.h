#pragma once
// The sound service: which backend the sources play on.
//
// Headless until the app installs a device backend (the SDL mixer's, after
// SDL is up); the app puts it back to headless (SetBackend(nullptr)) before
// it shuts SDL down. Each new engine starts in silence: it stops every voice,
// clears the headless record of plays and lets the backend update once per
// frame in the engine's render phase, after the game's updates.
// Main thread only.

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/IAudioBackend.h"

#include <memory>

namespace lw {

class Engine;

class Audio {
public:
    static IAudioBackend& Backend();
    // Installs `backend` (null: a fresh headless one); the old one and its
    // voices go. The listener's pause and volume carry over.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The backend when it is the headless one, else null.
    static HeadlessAudioBackend* Headless();

    // Done by the engine's component registration for each new engine.
    static void AttachTo(Engine& engine);
};

} // namespace lw
