/*
 * Plays sounds and cross-fades music through two pools of AudioSource components that grow on
 * demand and reuse idle sources. Clips are found by name in a registry that outlives any one
 * manager, and the static play calls do nothing without an instance. Sounds that must not overlap
 * pass a real-time window per name first. Music runs through a single fade coroutine:
 * oldAudioSourceMusic is the incoming or current source, m_fadeOld the outgoing one.
 */
#include "shell/AudioManager.h"

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "shell/IShellStore.h"

#include <algorithm>
#include <map>

namespace lw {
namespace {

// Shared by successive managers; contentRegistered spares a later one from loading the content
// packs again. The transparent comparator lets a string_view be looked up without building a
// string.
struct Registry {
    std::map<std::string, AudioPackClip, std::less<>> packs;
    bool contentRegistered = false;
};

Registry& R() {
    static Registry r;
    return r;
}

// NaN reads as silence, like any value below the range.
float ClampVolume(float v) {
    // Written as a negation because a comparison with NaN is false: `v < 0` would let NaN through.
    if (!(v >= 0))
        return 0;
    return v > 1 ? 1 : v;
}

// Window ends are compared with a little slack, so that a window of 0.1 s
// has closed after six steps of 1/60 s however the steps sum.
constexpr double kWindowSlack = 1e-6;

} // namespace

AudioManager* AudioManager::Instance() {
    return SceneInstance<AudioManager>::Get();
}

void AudioManager::CreateInstance() {
    SceneInstance<AudioManager>::Create(kObjectName);
}

const AudioPackClip* AudioManager::FindPack(std::string_view key) {
    auto it = R().packs.find(key);
    // The pointer stays valid while other packs are added, since map nodes do not move, but
    // ClearPacks invalidates it.
    return it == R().packs.end() ? nullptr : &it->second;
}

void AudioManager::ClearPacks() {
    R().packs.clear();
    R().contentRegistered = false;
}

void AudioManager::Awake() {
    // A manager whose claim fails stops here, with no parents for its sources and nothing
    // registered.
    if (!SceneInstance<AudioManager>::Claim(this))
        return;
    soundParent = ObjectHandle(CreateObject("SoundParent", gameObject()));
    musicParent = ObjectHandle(CreateObject("MusicParent", gameObject()));

    Registry& r = R();
    bool fromContent = listPackAudioClip.empty();
    if (fromContent && r.contentRegistered)
        return;
    const std::vector<AudioPackClip>& packs = fromContent ? AudioPackClip::LoadAll() : listPackAudioClip;
    for (const AudioPackClip& pack : packs) {
        // The first pack under a name wins; a later one with the same name is logged and ignored.
        if (!r.packs.try_emplace(pack.name, pack).second)
            LW_LOG_INFO("Exist key " + pack.name);
    }
    if (fromContent)
        r.contentRegistered = true;
}

void AudioManager::Start() {
    Handle<AudioManager> self(this);
    m_sceneLoadedListener = SceneManager::AddSceneLoaded([self](const std::string&) {
        if (AudioManager* m = self.Get())
            m->OnSceneLoaded();
    });
}

void AudioManager::OnDestroy() {
    if (m_sceneLoadedListener)
        SceneManager::RemoveListener(m_sceneLoadedListener);
    m_sceneLoadedListener = 0;
    SceneInstance<AudioManager>::Clear(this);
}

void AudioManager::OnSceneLoaded() {
    // Sources that are not playing are stopped, then those still playing lose their loop flag, so
    // they run out instead of repeating in the new scene.
    Clean();
    UnLoop();
}

template <class F> void AudioManager::ForEachSource(F&& f) {
    AudioManager* m = Instance();
    if (!m)
        return;
    // The callback must not add or remove sources, since both lists are being iterated.
    for (auto* list : {&m->listAudioSourceSound, &m->listAudioSourceMusic})
        for (const Handle<AudioSource>& h : *list)
            if (AudioSource* s = h.Get())
                f(*s);
}

void AudioManager::Pause() {
    ForEachSource([](AudioSource& s) { s.Pause(); });
}

void AudioManager::UnPause() {
    ForEachSource([](AudioSource& s) { s.UnPause(); });
}

void AudioManager::Clean() {
    ForEachSource([](AudioSource& s) {
        if (!s.isPlaying())
            s.Stop();
    });
}

void AudioManager::UnLoop() {
    ForEachSource([](AudioSource& s) { s.loop = false; });
}

float AudioManager::VolumeSound() {
    // Clamped on reading as well as on writing, so a stored value outside 0 to 1 cannot reach a
    // source.
    return ClampVolume(ShellStore().GetFloat(kPrefVolumeSound, kDefaultVolumeSound));
}

void AudioManager::SetVolumeSound(float value) {
    SetVolume(&AudioManager::listAudioSourceSound, kPrefVolumeSound, value);
}

float AudioManager::VolumeMusic() {
    return ClampVolume(ShellStore().GetFloat(kPrefVolumeMusic, kDefaultVolumeMusic));
}

void AudioManager::SetVolumeMusic(float value) {
    SetVolume(&AudioManager::listAudioSourceMusic, kPrefVolumeMusic, value);
}

void AudioManager::SetVolume(std::vector<Handle<AudioSource>> AudioManager::*sources, const char* key, float value) {
    value = ClampVolume(value);
    // Sources change at once, and the value is stored even without a manager. A running fade reads
    // the stored value at its next step and sets its own two sources from it.
    if (AudioManager* m = Instance())
        for (const Handle<AudioSource>& h : m->*sources)
            if (AudioSource* s = h.Get())
                s->volume = value;
    ShellStore().SetFloat(key, value);
}

bool AudioManager::IsSoundPlaying(std::string_view keyName) const {
    double now = Time::realtime();
    // A name opened at 10 s for 0.1 s is refused at 10.05 s and accepted again at 10.1 s.
    for (const KeyWindow& w : m_soundsPlaying)
        if (w.key == keyName && now < w.until - kWindowSlack)
            return true;
    return false;
}

void AudioManager::OpenWindow(std::string_view keyName, float seconds) {
    // Does not look for an open window of the same name: the caller must have asked IsSoundPlaying
    // first, as PlaySoundStatic does.
    double now = Time::realtime();
    // Closed windows are reused in place, so steady play allocates nothing.
    for (KeyWindow& w : m_soundsPlaying)
        if (now >= w.until - kWindowSlack) {
            w.key.assign(keyName);
            w.until = now + seconds;
            return;
        }
    m_soundsPlaying.push_back({std::string(keyName), now + seconds});
}

AudioSource* AudioManager::PlaySoundStatic(std::string_view keyName, bool overlap) {
    AudioManager* m = Instance();
    if (!m)
        return nullptr;
    const AudioPackClip* pack = keyName.empty() ? nullptr : FindPack(keyName);
    if (!overlap) {
        if (m->IsSoundPlaying(keyName))
            return nullptr;
        // Opened even for an unknown name, with the default length, and before it is known whether
        // a source can be had.
        m->OpenWindow(keyName, pack ? pack->window : AudioPackClip::kDefaultWindow);
    }
    if (!pack)
        return nullptr;
    return m->PlayClip(pack->audioClip, pack->loop, 1, pack->name);
}

AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip* pack) {
    AudioManager* m = Instance();
    if (!m || !pack)
        return nullptr;
    return m->PlayClip(pack->audioClip, pack->loop, 1, pack->name);
}

AudioSource* AudioManager::PlaySound(const AudioClip* clip, bool loop, float volumeScale) {
    return PlayClip(clip, loop, volumeScale, {});
}

AudioSource* AudioManager::PlayClip(const AudioClip* clip, bool loop, float volumeScale, std::string_view key) {
    AudioSource* s = GetAudioFree(listAudioSourceSound, soundParent.Get());
    if (!s)
        return nullptr;
    s->playOnAwake = false;
    s->loop = loop;
    // The product is clamped too: a stored volume of 0.5 with a scale of 3 gives 1, not 1.5.
    s->volume = ClampVolume(VolumeSound() * volumeScale);
    s->clip = clip;
    s->key.assign(key);
    s->Play();
    return s;
}

AudioSource* AudioManager::GetAudioFree(std::vector<Handle<AudioSource>>& list, GameObject* holder) {
    // Dead handles are removed first, which is why the loop below uses its sources without a null
    // test.
    std::erase_if(list, [](const Handle<AudioSource>& h) { return !h; });
    for (const Handle<AudioSource>& h : list) {
        AudioSource* s = h.Get();
        // Both tests are needed: a source that is silent but partway through its clip is not free,
        // and taking it would lose its place.
        if (!s->isPlaying() && s->time() == 0)
            return s;
    }
    if (!LW_CHECK(holder))
        return nullptr;
    AudioSource* s = holder->AddComponent<AudioSource>();
    s->playOnAwake = false;
    list.emplace_back(s);
    return s;
}

void AudioManager::PlayMusicStatic(const AudioPackClip* pack) {
    // A null pack asks for silence: the null clip takes over and the current music fades out. An
    // unknown name in the overload below leaves the music as it is.
    if (AudioManager* m = Instance())
        m->PlayMusic(pack ? pack->audioClip : nullptr, pack ? pack->loop : false, 1);
}

void AudioManager::PlayMusicStatic(std::string_view keyName) {
    if (!Instance())
        return;
    const AudioPackClip* pack = FindPack(keyName);
    if (!pack) {
        LW_LOG_INFO("Not exist key " + std::string(keyName));
        return;
    }
    PlayMusicStatic(pack);
}

void AudioManager::PlayMusic(const AudioClip* clip, bool loop, float volumeScale) {
    AudioSource* current = oldAudioSourceMusic.Get();
    // Asking for the current clip again keeps it running without a restart; the new loop and scale
    // are then ignored.
    if (current && current->clip == clip)
        return;
    // Two fades must not share a source: the running one ends here with its
    // outgoing music, and the music it was bringing in fades out from the
    // level it had reached.
    float oldLevel = 1;
    if (IsRunning(m_fade)) {
        StopCoroutine(m_fade);
        m_fade = {};
        if (AudioSource* o = m_fadeOld.Get(); o && o != current)
            o->Stop();
        m_fadeOld = {};
        float music = VolumeMusic();
        // A source at 0.2 under a music volume of 0.8 had reached level 0.25, and its fade-out
        // starts there without a jump. At volume 0 the division is skipped and the level stays 1.
        if (current && music > 0)
            oldLevel = ClampVolume(current->volume / music);
    }
    AudioSource* next = GetAudioFree(listAudioSourceMusic, musicParent.Get());
    if (!next)
        return;
    next->playOnAwake = false;
    next->loop = loop;
    next->clip = clip;
    next->key.clear();
    next->volume = ClampVolume(VolumeMusic() * volumeScale);
    if (EventLog::Enabled())
        EventLog::Record("music_changed", {{"clip", clip ? nlohmann::json(clip->name()) : nlohmann::json()}});
    m_fade = StartCoroutine(IEMusicFade(Handle<AudioSource>(next), Handle<AudioSource>(current), oldLevel));
}

Routine AudioManager::IEMusicFade(Handle<AudioSource> next, Handle<AudioSource> old, float oldLevel) {
    // From here on the incoming source counts as the current music, so a PlayMusic during the fade
    // compares with it and fades it out in turn.
    oldAudioSourceMusic = next;
    m_fadeOld = old;
    if (AudioSource* n = next.Get()) {
        n->volume = 0;
        n->Play();
    }
    float v = 0;
    while (true) {
        // Counts unscaled seconds and serves as the level. At 0.25 with a music volume of 0.8, the
        // new source is at 0.2 and an old one from full level at 0.6. An old level of 0.25 holds
        // until 0.75 s, then falls.
        v += Time::unscaledDeltaTime();
        float music = VolumeMusic();
        AudioSource* n = next.Get();
        if (n && n->clip)
            n->volume = ClampVolume(v) * music;
        // The pool may hand back the old source itself when it is idle; this test, and the one
        // after the loop, keep the new music from being faded or stopped as the old.
        if (AudioSource* o = old.Get(); o && o != n && o->clip)
            o->volume = ClampVolume(std::min(1 - v, oldLevel)) * music;
        co_await WaitNextFrame{};
        // Tested after the volumes are set, so the last step puts the levels at exactly 1 and 0
        // before the old source stops.
        if (v >= 1)
            break;
    }
    if (AudioSource* o = old.Get(); o && o != next.Get())
        o->Stop();
    m_fadeOld = {};
}

} // namespace lw
