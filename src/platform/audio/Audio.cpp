/*
 * Keeps one sound backend for the process, headless from first use and replaced whole by
 * SetBackend. A swap destroys the old backend, so a reference got from Backend() must not be kept
 * across one.
 */
#include "platform/audio/Audio.h"

#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"

namespace lw {
namespace {

std::unique_ptr<IAudioBackend>& Installed() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}

} // namespace

IAudioBackend& Audio::Backend() {
    return *Installed();
}

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (!backend)
        backend = std::make_unique<HeadlessAudioBackend>();
    Installed() = std::move(backend);
    // The listener's state lives outside the backend, so a new one has to be told it.
    Installed()->SetMasterVolume(AudioListener::volume());
    Installed()->SetPauseAll(AudioListener::pause());
}

HeadlessAudioBackend* Audio::Headless() {
    return dynamic_cast<HeadlessAudioBackend*>(Installed().get());
}

void Audio::AttachTo(Engine& engine) {
    Backend().StopAll();
    if (HeadlessAudioBackend* h = Headless())
        h->ClearPlayed();
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    // The hook asks for the backend each frame and so follows a later swap.
    engine.AddFrameHook(FramePhase::Render, [] { Audio::Backend().Update(); });
}

} // namespace lw
