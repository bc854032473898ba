// Sounds and music by key through the headless audio backend, whose record
// of plays is what a player would hear. The clips are the generated ones
// under assets/sounds/: click 0.04 s, coin 0.25 s, hit 0.14 s, music_loop 4 s.
#include "ShellTestSupport.h"
#include "UiScreen.h"
#include "support/ContentStrings.h"

#include "platform/Assets.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSounds.h"
#include "shell/IShellStore.h"
#include "shell/SkeletonAnimationSounds.h"
#include "shell/Sounder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

namespace lw {
namespace {

// The window is in seconds of real time, the span in which a second request for the same key is
// refused. Several packs below share one clip under different names, which works because windows
// and play counts go by name, not by clip.
AudioPackClip Pack(const char* name, const char* clip, bool loop = false, float window = 0.1f) {
    AudioPackClip p;
    p.name = name;
    p.audioClip = AudioClip::Load(clip);
    p.loop = loop;
    p.window = window;
    return p;
}

// Each test begins with no packs and no manager, and picks its own: CreateInstance for the
// content's packs, or MakeManager for a small known set. Results are read from the headless play
// record, from the sources themselves and from the collected log.
class AudioManagerTest : public ShellTest {
protected:
    AudioManagerTest() {
        // FindPack and ClearPacks are static, and a name registered twice keeps its first clip, so
        // packs left by an earlier test could win over those of this one.
        AudioManager::ClearPacks();
        // The listener holds this fixture's pointer and copies each text, so the messages can be
        // read after the logging call is over.
        m_allLog = Log::AddListener([this](const LogMessage& m) { allLogged.emplace_back(m.text); });
        driver.Step();
    }
    ~AudioManagerTest() override {
        // Done in the destructor body, while allLogged still exists; a message logged later in the
        // teardown would otherwise be added to a destroyed vector.
        Log::RemoveListener(m_allLog);
        AudioManager::ClearPacks();
        // The volume test installs a store that lives on its own stack, so the pointer must not
        // stay behind for later tests.
        SetShellStore(nullptr);
    }

    // A manager that registers the given packs instead of the content's.
    AudioManager* MakeManager(std::vector<AudioPackClip> packs) {
        // Created inactive, so the component does not wake before its pack list is filled.
        // SetActive then registers the packs at once; callers use FindPack without stepping a
        // frame.
        GameObject* o = CreateObject(AudioManager::kObjectName, nullptr, false);
        auto* m = o->AddComponent<AudioManager>();
        m->listPackAudioClip = std::move(packs);
        o->SetActive(true);
        return m;
    }
    // "slow_coin" plays the same clip as "collect_coin" but has its own 0.5 s window. "battle" and
    // "boss" are clips of 0.25 s and 0.14 s, which last through a one second fade only because
    // they loop.
    AudioManager* MakeStandardManager() {
        return MakeManager({Pack("click_ui", "click"), Pack("collect_coin", "coin"),
                            Pack("hell_fire_loop", "hit", true), Pack("slow_coin", "coin", false, 0.5f),
                            Pack("menu", "music_loop", true), Pack("battle", "coin", true), Pack("boss", "hit", true)});
    }

    static const std::vector<PlayedSound>& Played() { return Audio::Headless()->Played(); }
    // Counts by pack name: a play of "slow_coin" does not count as "collect_coin", though both
    // sound the coin clip. Refused requests leave no record and so are not counted.
    static size_t PlaysOf(std::string_view key) {
        size_t n = 0;
        for (const PlayedSound& p : Played())
            n += p.key == key;
        return n;
    }
    // Matches the whole message, not a part of it, so the expected text must be exact.
    bool LoggedAny(const std::string& text) const {
        return std::find(allLogged.begin(), allLogged.end(), text) != allLogged.end();
    }
    // Steps whole frames of 1/60 s of real time, whatever the game's time scale. Rounding matters:
    // 5.0 / 60 * 60 may land just under 5, and cutting it off would lose a frame. A call with 0.55
    // gives 33 frames.
    static void StepReal(double seconds) {
        int frames = int(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i)
            Engine::Current()->Tick(1.0f / 60.0f);
    }

    std::vector<std::string> allLogged;

private:
    int m_allLog = 0;
};

TEST_F(AudioManagerTest, TheContentsPacksRegisterOnceAndPlayByKey) {
    AudioManager::CreateInstance();
    AudioManager* m = AudioManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "AudioManager-System");
    EXPECT_NE(m->gameObject()->Find("SoundParent"), nullptr);
    EXPECT_NE(m->gameObject()->Find("MusicParent"), nullptr);
    AudioManager::CreateInstance();
    EXPECT_EQ(AudioManager::Instance(), m) << "made once";

    const AudioPackClip* menu = AudioManager::FindPack("sound_track_menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->loop);
    ASSERT_NE(menu->audioClip, nullptr);
    EXPECT_EQ(menu->audioClip->name(), "music_loop");
    // Every pack of the content has a clip that loads, and the families the units format are there.
    for (const char* key : {"click_ui", "collect_coin", "sword1", "sword3", "soldier_voice5", "equipment_pop_2",
                            "hell_fire_loop", "victory", "defeat", "click_lock"}) {
        const AudioPackClip* p = AudioManager::FindPack(key);
        ASSERT_NE(p, nullptr) << key;
        EXPECT_NE(p->audioClip, nullptr) << key;
        EXPECT_FLOAT_EQ(p->window, 0.1f) << key;
    }

    AudioSource* s = AudioManager::PlaySoundStatic("collect_coin");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].key, "collect_coin");
    EXPECT_EQ(Played()[0].clip, "coin");
    EXPECT_EQ(driver.Events("sound_played").size(), 1u);

    // A second manager put in a scene removes itself; the first survives the scene change.
    GameObject* second = CreateObject("Another");
    // The handle turns false once the object is destroyed, which the raw pointer could not show.
    ObjectHandle secondHandle(second);
    // The object is active, so the new manager wakes inside AddComponent, finds the first one and
    // destroys its whole object. Neither the pointer `second` nor the returned component may be
    // used after this line.
    second->AddComponent<AudioManager>();
    EXPECT_FALSE(secondHandle) << "outside a frame it goes at once";
    // The scene builds nothing, so a manager found after the load was carried over and not made
    // again.
    SceneManager::RegisterScene("AudioNext", [] {});
    driver.LoadScene("AudioNext");
    EXPECT_EQ(AudioManager::Instance(), m);
    EXPECT_FALSE(m->IsDestroyed());
}

// Content names sound keys in free text fields; a key without a pack plays
// nothing and logs nothing, so a typo there is only found by listening.
TEST_F(AudioManagerTest, EverySoundKeyTheContentNamesHasAPack) {
    AudioManager::CreateInstance();
    std::vector<std::string> missing;
    // Field names are compared in lower case, so "soundName" and "VoiceSound" both match. Misses
    // are collected instead of failing on the first, so one run names every bad key with its file
    // and field.
    auto check = [&](const std::string& file, const std::string& field, const std::string& text) {
        std::string lower = field;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        bool soundField = lower.find("sound") != std::string::npos || lower.find("voice") != std::string::npos;
        // The settings boards' sliders are object paths, not keys.
        bool path = lower.size() >= 6 && lower.compare(lower.size() - 6, 6, "slider") == 0;
        if (soundField && !path && !text.empty() && !AudioManager::FindPack(text))
            missing.push_back(file + ": " + field + " = " + text);
    };
    size_t files = 0;
    for (const char* folder : {"content", "templates"})
        files += test::VisitContentStrings(std::filesystem::path(Assets::Root()) / folder, check);
    // Guards against an empty pass: if the folders were not found, nothing would be visited and
    // the list of missing keys would be empty too.
    EXPECT_GT(files, 50u);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(AudioManagerTest, AKeyIsRefusedWithinItsWindowOfRealTimeAtAnyGameSpeed) {
    MakeStandardManager();
    // Scales 0 and 3 tell real time from game time. Measured in game time, the window would stay
    // open for ever at 0, and at 3 it would be over after 0.033 s, so the check at 0.083 s would
    // fail.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        TimeGame::SetTimeScale(scale);
        size_t before = PlaysOf("collect_coin");
        AudioSource* first = AudioManager::PlaySoundStatic("collect_coin");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(AudioManager::PlaySoundStatic("collect_coin"), nullptr);
        // Another key is not held back.
        EXPECT_NE(AudioManager::PlaySoundStatic("click_ui"), nullptr);
        // Five frames are 0.083 s, still inside the 0.1 s window. The sixth frame reaches 0.1 s,
        // and a request right at the end of the window is already accepted.
        StepReal(5.0 / 60);
        EXPECT_EQ(AudioManager::PlaySoundStatic("collect_coin"), nullptr) << "0.083 s after";
        StepReal(1.0 / 60);
        // The coin lasts 0.25 s, so at 0.1 s its source is still busy and the third request has to
        // get another one.
        ASSERT_TRUE(first->isPlaying()) << "the first play still sounds";
        AudioSource* third = AudioManager::PlaySoundStatic("collect_coin");
        ASSERT_NE(third, nullptr) << "0.1 s after the first";
        EXPECT_NE(third, first);
        EXPECT_EQ(PlaysOf("collect_coin"), before + 2);
        // Lets the coins end and the windows close, so the next scale does not start with a
        // refused key.
        StepReal(0.5);
    }
}

TEST_F(AudioManagerTest, WindowsOfPacksUnknownKeysAndOverlap) {
    MakeStandardManager();
    // The pack's own window.
    ASSERT_NE(AudioManager::PlaySoundStatic("slow_coin"), nullptr);
    // Halfway through the 0.5 s window the request is refused, and the refusal does not restart
    // the window: 0.25 s later, 0.5 s after the first play, the key is accepted again.
    StepReal(0.25);
    EXPECT_EQ(AudioManager::PlaySoundStatic("slow_coin"), nullptr);
    StepReal(0.25);
    EXPECT_NE(AudioManager::PlaySoundStatic("slow_coin"), nullptr);

    // A key no pack has plays nothing but still opens a window; so does an empty key.
    EXPECT_EQ(AudioManager::PlaySoundStatic("ghost"), nullptr);
    // IsSoundPlaying tells whether the key's window is open, not whether anything sounds: it is
    // true here for a key without a clip. Below it is false for "collect_coin", although the coin
    // clip is sounding under the key "slow_coin".
    EXPECT_TRUE(AudioManager::Instance()->IsSoundPlaying("ghost"));
    EXPECT_EQ(AudioManager::PlaySoundStatic(""), nullptr);
    EXPECT_FALSE(AudioManager::Instance()->IsSoundPlaying("collect_coin"));

    // Overlap skips the rule (and opens no window).
    EXPECT_NE(AudioManager::PlaySoundStatic("collect_coin", true), nullptr);
    EXPECT_NE(AudioManager::PlaySoundStatic("collect_coin", true), nullptr);
    // Accepted straight after two overlapped plays, which shows that they opened no window. This
    // call does open one, and the play by pack below is not held back by it.
    EXPECT_NE(AudioManager::PlaySoundStatic("collect_coin"), nullptr);

    // By pack: outside the window rule; a null pack gives null.
    const AudioPackClip* coin = AudioManager::FindPack("collect_coin");
    EXPECT_NE(AudioManager::PlaySoundStatic(coin), nullptr);
    EXPECT_EQ(AudioManager::PlaySoundStatic(static_cast<const AudioPackClip*>(nullptr)), nullptr);
    // Two overlapped plays, one by key and one by pack. A play by pack is recorded under the
    // pack's name.
    EXPECT_EQ(PlaysOf("collect_coin"), 4u);
}

TEST_F(AudioManagerTest, SourcesAreReusedOnceFreeAndNeverDropped) {
    AudioManager* m = MakeStandardManager();
    AudioSource* a = AudioManager::PlaySoundStatic("click_ui");
    AudioSource* b = AudioManager::PlaySoundStatic("collect_coin");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(m->listAudioSourceSound.size(), 2u);
    EXPECT_EQ(a->gameObject()->name, "SoundParent");
    StepReal(0.1); // the click (0.04 s) has ended, the coin (0.25 s) has not
    // The 0.1 s step also has to cover the click's own window; with a shorter one the request
    // would be refused and give null instead of the freed source.
    AudioSource* c = AudioManager::PlaySoundStatic("click_ui");
    EXPECT_EQ(c, a);
    EXPECT_FALSE(a->loop);
    AudioSource* loop = AudioManager::PlaySoundStatic("hell_fire_loop");
    EXPECT_TRUE(loop->loop);
    // The click was just started again and the coin has 0.15 s left, so both sources are busy and
    // the loop needs a third.
    EXPECT_EQ(m->listAudioSourceSound.size(), 3u);
    StepReal(1);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(m->listAudioSourceSound.size(), 3u) << "the pool never shrinks";
}

TEST_F(AudioManagerTest, WithoutAManagerNothingPlays) {
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::PlaySoundStatic("click_ui"), nullptr);
    // Each static call has to be harmless without a manager, as callers do not check for one
    // first.
    AudioManager::PlayMusicStatic("menu");
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    AudioManager::Pause();
    AudioManager::Clean();
    AudioManager::SetVolumeSound(0.5f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.5f) << "the volume is still stored";
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, DuplicatePackNamesKeepTheFirstAndUnknownMusicIsLogged) {
    MakeManager({Pack("dup", "click"), Pack("dup", "coin")});
    EXPECT_TRUE(LoggedAny("Exist key dup"));
    ASSERT_NE(AudioManager::FindPack("dup"), nullptr);
    EXPECT_EQ(AudioManager::FindPack("dup")->audioClip->name(), "click");
    AudioManager::PlayMusicStatic("nowhere");
    EXPECT_TRUE(LoggedAny("Not exist key nowhere"));
    // An unknown key leaves the music as it is. Only a null pack asks for silence and fades the
    // music out.
    EXPECT_FALSE(AudioManager::Instance()->IsMusicFading());
}

// Keeps values in memory. The map is public so that a test can see what was stored, and can plant
// a value that did not pass through the volume setters.
class RecordingStore final : public IShellStore {
public:
    float GetFloat(std::string_view key, float valueDefault) override {
        // Uses find, not operator[], so that reading a missing key returns the default without
        // adding an entry of 0.
        auto it = values.find(std::string(key));
        return it == values.end() ? valueDefault : it->second;
    }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    std::map<std::string, float> values;
};

TEST_F(AudioManagerTest, VolumesComeFromTheStoreClampedAndApplyToEverySourceOfTheirKind) {
    // The defaults when nothing is stored. The music tests below count on the 0.75.
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 1.0f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.75f);

    // The player data's store installs itself; the volumes go through it.
    RecordingStore store;
    SetShellStore(&store);
    AudioManager::SetVolumeSound(0.5f);
    AudioManager::SetVolumeMusic(0.25f);
    EXPECT_FLOAT_EQ(store.values["VolumeSound"], 0.5f);
    EXPECT_FLOAT_EQ(store.values["VolumeMusic"], 0.25f);
    EXPECT_FALSE(Prefs().HasKey("VolumeSound")) << "nothing went past the installed store";

    MakeStandardManager();
    // A looping sound, so that it does not run out during the checks that follow.
    AudioSource* s = AudioManager::PlaySoundStatic("hell_fire_loop");
    ASSERT_NE(s, nullptr);
    // The volume was set before this manager existed, so the new source took its level from the
    // store.
    EXPECT_FLOAT_EQ(Played().back().volume, 0.5f);
    AudioManager::SetVolumeSound(0.8f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f) << "a playing sound follows at once";
    driver.Step();
    // The source's own field changes inside the setter; the backend's voice is read after one
    // frame has passed.
    EXPECT_FLOAT_EQ(Audio::Headless()->VolumeOf(s->voice()), 0.8f);

    struct Case {
        float set, stored;
    };
    // NaN needs a case of its own, because every ordered comparison with it is false and a plain
    // clamp would let it through. It is stored as 0, so such a value mutes the sound and does not
    // reach the mixer.
    for (Case c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{0.3f, 0.3f}}) {
        SCOPED_TRACE(c.set);
        AudioManager::SetVolumeSound(c.set);
        EXPECT_FLOAT_EQ(store.values["VolumeSound"], c.stored);
        EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), c.stored);
        EXPECT_FLOAT_EQ(s->volume, c.stored);
    }
    // A value out of range in the store reads clamped.
    store.values["VolumeMusic"] = 4;
    // The 4 was written into the map directly, past the clamp of the setter, so the getter has to
    // clamp as well.
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 1.0f);
}

TEST_F(AudioManagerTest, MusicCrossFadesOverOneSecondOfRealTime) {
    AudioManager* m = MakeStandardManager();
    TimeGame::SetTimeScale(0); // the battle's pause does not hold the fade
    AudioManager::PlayMusicStatic("menu");
    // Despite its name, this field holds the source of the latest request: right after
    // PlayMusicStatic it is already the incoming music.
    AudioSource* menu = m->oldAudioSourceMusic.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject()->name, "MusicParent");
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_TRUE(m->IsMusicFading());
    StepReal(0.5);
    // Half of the fade gives 0.375. The tolerance of 0.025 is two frames of fading, as one frame
    // moves the volume by 0.75 / 60 = 0.0125.
    EXPECT_NEAR(menu->volume, 0.75f * 0.5f, 0.75f / 30);
    // Brings the total to 63 frames, three more than the fade needs, so the end does not hang on
    // rounding.
    StepReal(0.55);
    EXPECT_FALSE(m->IsMusicFading());
    EXPECT_FLOAT_EQ(menu->volume, 0.75f);

    // Asking for what plays does not restart it.
    size_t plays = Played().size();
    AudioManager::PlayMusicStatic("menu");
    EXPECT_FALSE(m->IsMusicFading());
    EXPECT_EQ(Played().size(), plays);

    AudioManager::PlayMusicStatic("battle");
    AudioSource* battle = m->oldAudioSourceMusic.Get();
    // The menu music still sounds while it fades out, so its source is not free and the battle
    // music gets a second one.
    ASSERT_NE(battle, menu);
    StepReal(0.5);
    // Both fades are linear and mirror each other, so the two volumes add up to the music volume
    // throughout.
    EXPECT_NEAR(menu->volume, 0.75f * 0.5f, 0.75f / 30);
    EXPECT_NEAR(battle->volume, 0.75f * 0.5f, 0.75f / 30);
    // A volume change during the fade is taken up from the next frame.
    float progress = battle->volume / 0.75f;
    AudioManager::SetVolumeMusic(0.5f);
    driver.Step();
    // The fade keeps its progress and multiplies it by the current volume. With progress at 0.5,
    // one frame after the change the battle music is at 0.5 * 0.5167 = 0.258 and the menu music at
    // 0.5 * 0.4833 = 0.242.
    EXPECT_NEAR(battle->volume, 0.5f * (progress + 1.0f / 60), 1e-4f);
    EXPECT_NEAR(menu->volume, 0.5f * (1 - progress - 1.0f / 60), 1e-4f);
    StepReal(0.55);
    // The outgoing source is stopped at the end and not just turned down to 0; only then can it be
    // used again.
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(battle->isPlaying());
    EXPECT_FLOAT_EQ(battle->volume, 0.5f);

    // Stopping fades out and then stops; stopping again does nothing.
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    StepReal(0.5);
    EXPECT_TRUE(battle->isPlaying());
    EXPECT_NEAR(battle->volume, 0.25f, 0.5f / 30);
    StepReal(0.55);
    EXPECT_FALSE(battle->isPlaying());
    // The count is taken after the first stop, so the comparison below shows that a repeated stop
    // raises no event.
    size_t changes = driver.Events("music_changed").size();
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    EXPECT_FALSE(m->IsMusicFading());
    EXPECT_EQ(driver.Events("music_changed").size(), changes);
    EXPECT_EQ(m->listAudioSourceMusic.size(), 2u) << "the silent change took the menu's free source";
}

TEST_F(AudioManagerTest, ASecondRequestDuringAFadeEndsThatFadeAndItsOutgoingMusic) {
    AudioManager* m = MakeStandardManager();
    AudioManager::PlayMusicStatic("menu");
    // Runs the first fade to its end, so the menu music stands at its full 0.75 when the next
    // request comes.
    StepReal(1.1);
    AudioSource* menu = m->oldAudioSourceMusic.Get();
    AudioManager::PlayMusicStatic("battle");
    AudioSource* battle = m->oldAudioSourceMusic.Get();
    StepReal(0.4);
    // After 24 frames the battle music is near 0.75 * 0.4 = 0.3, well below full volume. The
    // checks below need that gap to tell a fade from the present level from one that starts at the
    // top.
    float battleLevel = battle->volume;
    ASSERT_GT(battleLevel, 0.2f);
    ASSERT_LT(battleLevel, 0.4f);

    AudioManager::PlayMusicStatic("boss");
    AudioSource* boss = m->oldAudioSourceMusic.Get();
    const AudioClip* menuClip = AudioManager::FindPack("menu")->audioClip;
    // Looks for the menu's clip and not its source, because the boss music takes over that very
    // source and its isPlaying would then say nothing about the menu music.
    auto menuSounds = [&] {
        for (const Handle<AudioSource>& h : m->listAudioSourceMusic)
            if (h->clip == menuClip && h->isPlaying())
                return true;
        return false;
    };
    EXPECT_FALSE(menuSounds()) << "the first fade's outgoing music stops at once";
    EXPECT_EQ(boss, menu) << "and its source is free for the new music";
    EXPECT_TRUE(battle->isPlaying());
    float highest = 0;
    // 70 frames are about 1.17 s, more than the whole second fade. Looking at every frame catches
    // a jump of the volume or a short return of the menu music that the end state would hide.
    for (int i = 0; i < 70; ++i) {
        driver.Step();
        if (battle->isPlaying())
            highest = std::max(highest, battle->volume);
        EXPECT_FALSE(menuSounds()) << "the stopped fade does not come back";
    }
    EXPECT_LE(highest, battleLevel + 1e-4f) << "fades out from where it stood";
    EXPECT_FALSE(battle->isPlaying());
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_FLOAT_EQ(boss->volume, 0.75f);
    EXPECT_FALSE(m->IsMusicFading());
}

TEST_F(AudioManagerTest, ASceneLoadLetsLoopsFinishTheirPassAndStopsPausedSounds) {
    MakeStandardManager();
    AudioSource* loop = AudioManager::PlaySoundStatic("hell_fire_loop"); // 0.14 s a pass
    AudioSource* paused = AudioManager::PlaySoundStatic("collect_coin");
    ASSERT_TRUE(loop && paused);
    StepReal(0.05);
    // A paused source is not playing but has kept its position. The scene load has to stop it and
    // rewind it, not just leave it silent.
    paused->Pause();
    ASSERT_GT(paused->time(), 0);

    SceneManager::RegisterScene("AudioNext", [] {});
    driver.LoadScene("AudioNext");
    // The load only clears the loop flag. The pass under way ends by itself within 0.14 s, which
    // the 0.2 s step below covers.
    EXPECT_FALSE(loop->loop);
    EXPECT_TRUE(loop->isPlaying()) << "the current pass goes on";
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_EQ(paused->time(), 0) << "rewound and free again";
    StepReal(0.2);
    EXPECT_FALSE(loop->isPlaying());

    // The battle's pause holds every source; resuming lets them on.
    AudioSource* coin = AudioManager::PlaySoundStatic("collect_coin");
    AudioManager::Pause();
    // Twice the coin's length: had the clip run on silently, it would be over and could not be
    // playing after UnPause.
    StepReal(0.5);
    EXPECT_FALSE(coin->isPlaying());
    AudioManager::UnPause();
    EXPECT_TRUE(coin->isPlaying());
}

TEST_F(AudioManagerTest, PackFilesAreCheckedEntryByEntry) {
    // Four of the seven entries are dropped: no name, an empty name, a loop that is a string, and
    // a clip that is a number. A field of the wrong type costs the whole entry and gets no
    // default, but the other entries stay.
    nlohmann::json j = nlohmann::json::parse(R"({"window": 0.5, "packs": [
        {"name": "good", "audioClip": "click"},
        {"audioClip": "click"},
        {"name": "", "audioClip": "click"},
        {"name": "badLoop", "audioClip": "click", "loop": "yes"},
        {"name": "badClip", "audioClip": 3},
        {"name": "silent"},
        {"name": "looped", "audioClip": "hit", "loop": true}]})");
    std::vector<AudioPackClip> packs = AudioPackClip::FromJson(j, "test.json");
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].name, "good");
    // The window is given once for the file and copied into each of its packs.
    EXPECT_FLOAT_EQ(packs[0].window, 0.5f);
    EXPECT_EQ(packs[1].name, "silent");
    // A missing clip, unlike one of the wrong type, is allowed and gives a null audioClip.
    EXPECT_EQ(packs[1].audioClip, nullptr);
    EXPECT_TRUE(packs[2].loop);
    // The index in the message is the place in the file's list, not in the result, so the bad
    // entry can be found in the file.
    EXPECT_TRUE(Logged("test.json: packs[3] 'badLoop'"));
    EXPECT_TRUE(Logged("test.json: packs[1]"));

    // With "pack" in place of "packs" there is no list: the result is empty and the file is named
    // in the log.
    EXPECT_TRUE(AudioPackClip::FromJson(nlohmann::json::parse(R"({"pack": []})"), "none.json").empty());
    EXPECT_TRUE(Logged("none.json"));
    std::vector<AudioPackClip> badWindow =
        AudioPackClip::FromJson(nlohmann::json::parse(R"({"window": -1, "packs": [{"name": "a"}]})"), "w.json");
    ASSERT_EQ(badWindow.size(), 1u);
    // A negative window falls back to the default, and the pack itself is kept.
    EXPECT_FLOAT_EQ(badWindow[0].window, AudioPackClip::kDefaultWindow);

    // A silent pack plays no sound, yet the key is known.
    MakeManager(packs);
    AudioSource* s = AudioManager::PlaySoundStatic("silent");
    // A known key without a clip still returns a source, where an unknown key returns null. The
    // caller can tell them apart although neither is heard.
    EXPECT_NE(s, nullptr);
    EXPECT_EQ(PlaysOf("silent"), 0u);
}

TEST_F(AudioManagerTest, SounderPlaysAfterItsDelayOfGameTimeOncePerEnable) {
    MakeStandardManager();
    struct Case {
        const char* name;
        float timeScale;
        int percentage;
        double realSeconds; // until it has played
        size_t plays;
    };
    // The delay is 0.5 s of game time, so at double speed it is over after 0.25 s of real time. At
    // 0 percent nothing plays even when the delay has passed.
    const Case cases[] = {
        {"normal speed", 1, 100, 0.5, 1},
        {"double speed", 2, 100, 0.25, 1},
        {"never", 1, 0, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeGame::SetTimeScale(c.timeScale);
        Audio::Headless()->ClearPlayed();
        // Inactive until its fields are set, because enabling starts the delay.
        GameObject* o = CreateObject("Sounder", nullptr, false);
        auto* sounder = o->AddComponent<Sounder>();
        sounder->soundName = "collect_coin";
        sounder->timeDelay = 0.5f;
        sounder->percentage = c.percentage;
        o->SetActive(true);
        // Stops two frames before the sound is due, and the next step goes one frame past it, so a
        // sound that comes early or late fails. At normal speed these are frames 28 and 31, at
        // double speed 13 and 16.
        StepReal(c.realSeconds - 2.0 / 60);
        EXPECT_EQ(PlaysOf("collect_coin"), 0u);
        StepReal(3.0 / 60);
        EXPECT_EQ(PlaysOf("collect_coin"), c.plays);
        Destroy(o);
        // Closes the 0.1 s window of "collect_coin", which would otherwise refuse a play in the
        // next case and look like a fault of the Sounder.
        StepReal(0.2);
    }

    // Switched off and on again within the delay: one play, half a second after the last enable.
    TimeGame::SetTimeScale(1);
    Audio::Headless()->ClearPlayed();
    GameObject* o = CreateObject("Sounder", nullptr, false);
    auto* sounder = o->AddComponent<Sounder>();
    sounder->soundName = "collect_coin";
    sounder->timeDelay = 0.5f;
    o->SetActive(true);
    StepReal(0.3);
    o->SetActive(false);
    o->SetActive(true);
    // Now 0.75 s after the first enable but 0.45 s after the second. A delay that survived the
    // switching off would have played by now.
    StepReal(0.45);
    EXPECT_EQ(PlaysOf("collect_coin"), 0u);
    StepReal(0.1);
    EXPECT_EQ(PlaysOf("collect_coin"), 1u);
    StepReal(1);
    EXPECT_EQ(PlaysOf("collect_coin"), 1u);

    // The chance is drawn anew for each enable: about half of them play at 50.
    sounder->percentage = 50;
    Audio::Headless()->ClearPlayed();
    // Each round outlasts the 0.5 s delay, so every draw is decided before the next enable, and
    // plays are too far apart for the key's window to refuse one.
    for (int i = 0; i < 200; ++i) {
        o->SetActive(false);
        o->SetActive(true);
        StepReal(0.55);
    }
    // 200 draws at 50 percent give 100 plays with a standard deviation of about 7. The bounds of
    // 60 and 140 are more than five deviations away, so chance alone should practically never fail
    // this.
    EXPECT_GT(PlaysOf("collect_coin"), 60u);
    EXPECT_LT(PlaysOf("collect_coin"), 140u);
}

TEST_F(AudioManagerTest, ButtonSoundsPlayOnClicksAndOnEveryToggleChange) {
    MakeStandardManager();
    MakeUiScreen();
    GameObject* canvas = MakeUiCanvas();
    // The two widgets are placed 600 units apart, so that a tap on one does not land on the other.
    auto widget = [&](const char* name, float x) {
        GameObject* o = CreateObject(name, canvas);
        o->AddComponent<Image>();
        o->GetComponent<RectTransform>()->anchoredPosition = {x, 0};
        return o;
    };
    GameObject* button = widget("Play", -300);
    button->AddComponent<Button>();
    button->AddComponent<ButtonSounds>()->soundName = "click_ui";
    GameObject* toggle = widget("Music", 300);
    toggle->AddComponent<Toggle>();
    toggle->AddComponent<ButtonSounds>()->soundName = "collect_coin";
    driver.Step();

    ASSERT_TRUE(driver.Tap("Canvas/Play"));
    EXPECT_EQ(PlaysOf("click_ui"), 1u);
    ASSERT_TRUE(driver.Tap("Canvas/Music"));
    // Waits out the 0.1 s window of "collect_coin"; without it the second tap's sound would be
    // refused.
    StepReal(0.2);
    ASSERT_TRUE(driver.Tap("Canvas/Music"));
    // Two taps bring the toggle back to off, where it began, and each change made its sound.
    EXPECT_FALSE(toggle->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(PlaysOf("collect_coin"), 2u) << "on and off";
}

TEST_F(AudioManagerTest, SkeletonAnimationSoundsFollowStartsAndEvents) {
    MakeStandardManager();
    // Inactive while it is put together, so the sound entries are in place before the component
    // starts.
    GameObject* unit = CreateObject("Unit", nullptr, false);
    GameObject* body = CreateObject("Body", unit);
    auto* skeleton = body->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonData::Load("Sample"));
    auto* sounds = unit->AddComponent<SkeletonAnimationSounds>();
    sounds->soundAnimationStarts = {{"attack", "click_ui"}, {"cast", "collect_coin"}};
    sounds->soundAnimationEvents = {{"hit", "hell_fire_loop"}, {"hit", "collect_coin"}};
    unit->SetActive(true);
    driver.Step(); // it subscribes when it starts
    // Nobody assigned this: the component on the unit found the skeleton on its child object.
    EXPECT_EQ(sounds->skeletonAnimation.Get(), skeleton);
    EXPECT_EQ(sounds->skeletonGraphic.Get(), nullptr);

    skeleton->state().SetAnimation(1, "attack", false);
    // The start sound comes from inside SetAnimation, before any frame has passed.
    EXPECT_EQ(PlaysOf("click_ui"), 1u);
    EXPECT_EQ(PlaysOf("hell_fire_loop"), 0u);
    StepReal(0.3); // "hit" at 0.26 s
    EXPECT_EQ(PlaysOf("hell_fire_loop"), 1u);
    EXPECT_EQ(PlaysOf("collect_coin"), 1u) << "every entry with the event's name, in order";
    EXPECT_EQ(Played()[Played().size() - 2].key, "hell_fire_loop");

    // Destroyed with its skeleton left behind, it hears nothing more.
    body->SetParent(nullptr);
    // Destroys the component alone. It has to end its subscription then, or the skeleton, which
    // lives on outside the unit, would call into a destroyed listener at the next SetAnimation.
    Destroy(sounds);
    driver.Step();
    skeleton->state().SetAnimation(1, "attack", false);
    // The first click was over 0.3 s ago, so its window is long closed and cannot be what keeps
    // the count at 1.
    EXPECT_EQ(PlaysOf("click_ui"), 1u);
}

} // namespace
} // namespace lw
