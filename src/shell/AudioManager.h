#pragma once
// The one player of sounds and music: a persistent manager, made once at
// load (CreateInstance), that plays short sounds by key on a growing set of
// sound sources and music with a one-second cross-fade, keeps the two
// volumes in the store, pauses everything with the battle and tidies up at
// every scene load.
//
// Contract
// - Instance is the live manager or null; every static operation does
//   nothing (and returns null) without one. A second manager destroys its
//   object when it wakes.
// - Keys are the names of the sound packs (AudioPackClip.h). The key map
//   outlives managers: the content's packs are registered by the first
//   manager of the process; `listPackAudioClip`, when set before the
//   manager wakes, is registered instead. A name registered twice keeps its
//   first pack and logs "Exist key " and the name.
// - A keyed sound is refused (null) while its key was accepted less than
//   the pack's window ago (0.1 s of real time; unregistered keys use 0.1 s
//   too and still start a window); `overlap` skips the rule.
// - Sources are only ever added: a sound (or music) takes the first of its
//   kind that is neither playing nor paused part-way, else a new one.
// - Music cross-fades over one second of real time; a request for the clip
//   already current does nothing, a null clip fades the music out and stops
//   it. A request during a fade stops that fade and its outgoing music at
//   once; the music that was fading in fades out from where it stood.
// - VolumeSound ("VolumeSound", default 1) and VolumeMusic ("VolumeMusic",
//   default 0.75) are kept in the shell's store, clamped to [0, 1]; setting
//   one applies it to every source of its kind at once.
// - On every scene load: sources that are not playing are stopped (paused
//   ones rewind) and looping is turned off, so what still sounds ends after
//   its current pass.
// Frame loop only. Fades and windows run in real time, whatever the game's
// time scale.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/audio/AudioSource.h"
#include "shell/AudioPackClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AudioManager final : public Component {
public:
    static constexpr const char* kObjectName = "AudioManager-System";
    static constexpr const char* kPrefVolumeSound = "VolumeSound";
    static constexpr const char* kPrefVolumeMusic = "VolumeMusic";
    static constexpr float kDefaultVolumeSound = 1.0f;
    static constexpr float kDefaultVolumeMusic = 0.75f;

    static AudioManager* Instance();
    // Run-on-load hook: makes the persistent "AudioManager-System" object
    // with the manager, unless there is one.
    static void CreateInstance();

    // The pack registered under the key, or null.
    static const AudioPackClip* FindPack(std::string_view key);
    // Forgets every registered pack, so the next manager registers afresh (tests).
    static void ClearPacks();

    ObjectHandle soundParent;
    ObjectHandle musicParent;
    std::vector<Handle<AudioSource>> listAudioSourceSound;
    std::vector<Handle<AudioSource>> listAudioSourceMusic;
    std::vector<AudioPackClip> listPackAudioClip;
    Handle<AudioSource> oldAudioSourceMusic;

    static AudioSource* PlaySoundStatic(std::string_view keyName, bool overlap = false);
    // The pack's clip with its loop flag at volume scale 1, outside the window rule.
    static AudioSource* PlaySoundStatic(const AudioPackClip* pack);
    static void PlayMusicStatic(const AudioPackClip* pack);
    // An unregistered key only logs "Not exist key " and the key.
    static void PlayMusicStatic(std::string_view keyName);

    static void Pause();
    static void UnPause();
    static void Clean();
    static void UnLoop();

    static float VolumeSound();
    static void SetVolumeSound(float value);
    static float VolumeMusic();
    static void SetVolumeMusic(float value);

    AudioSource* PlaySound(const AudioClip* clip, bool loop, float volumeScale = 1);
    void PlayMusic(const AudioClip* clip, bool loop, float volumeScale = 1);

    // Whether a play of the key now would be refused by its window.
    bool IsSoundPlaying(std::string_view keyName) const;
    bool IsMusicFading() const { return IsRunning(m_fade); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct KeyWindow {
        std::string key;
        double until = 0;
    };

    AudioSource* PlayClip(const AudioClip* clip, bool loop, float volumeScale, std::string_view key);
    static void SetVolume(std::vector<Handle<AudioSource>> AudioManager::*sources, const char* key, float value);
    static AudioSource* GetAudioFree(std::vector<Handle<AudioSource>>& list, GameObject* holder);
    void OpenWindow(std::string_view keyName, float seconds);
    void OnSceneLoaded();
    template <class F> static void ForEachSource(F&& f);
    Routine IEMusicFade(Handle<AudioSource> next, Handle<AudioSource> old, float oldLevel);

    std::vector<KeyWindow> m_soundsPlaying;
    RoutineHandle m_fade;
    Handle<AudioSource> m_fadeOld;
    int m_sceneLoadedListener = 0;
};

} // namespace lw
