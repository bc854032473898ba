/*
 * Checks audio playback by stepping a TestDriver frame by frame and asking the headless backend
 * what it holds. Clips are silent WAV files built in memory with exact frame counts, so that their
 * ends fall on known frames at 60 steps a second. The fixture writes them to a scratch folder,
 * sets the asset root and then makes the driver. Sources play through the backend, which records
 * plays and voices, while the driver's event log gives a second view to compare. Header parsing is
 * tested apart from playback, on WAV and Ogg bytes put together by helpers.
 */
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

// Appends the low 16 bits, low byte first, as WAV and Ogg both store numbers: 8000 (0x1f40)
// becomes 40 1f. The wider versions below build on this order.
void Put16(std::string& s, uint32_t v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

void Put64(std::string& s, uint64_t v) {
    Put32(s, uint32_t(v));
    Put32(s, uint32_t(v >> 32));
}

struct WavSpec {
    uint32_t frames;
    uint32_t rate = 8000;
    uint16_t channels = 1;
    uint16_t bits = 16;
    bool listChunk = false;     // a metadata chunk before the samples
    uint32_t declaredExtra = 0; // bytes the header claims beyond what the file holds
};

// Builds a PCM WAV in memory, with zero bytes as samples. For 2000 mono 16-bit frames, blockAlign
// is 2 and the data is 4000 bytes, which at 8000 Hz is 0.25 s.
std::string Wav(const WavSpec& w) {
    uint16_t blockAlign = uint16_t(w.channels * w.bits / 8);
    uint32_t dataBytes = w.frames * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, w.channels);
    Put32(body, w.rate);
    Put32(body, w.rate * blockAlign);
    Put16(body, blockAlign);
    Put16(body, w.bits);
    if (w.listChunk) {
        body += "LIST";
        Put32(body, 5); // odd: padded to 6
        body += "INFO!";
        // The pad byte is not in the chunk size, so a reader that skips just 5 bytes would miss
        // the data chunk.
        body += '\0';
    }
    body += "data";
    Put32(body, dataBytes + w.declaredExtra);
    body += std::string(dataBytes, '\0');
    std::string file = "RIFF";
    Put32(file, uint32_t(body.size()));
    return file + body;
}

// Makes one page with a single segment, so the payload must stay below 255 bytes, as a 255 would
// mean that the packet goes on. The payload decides the flag: 2 for a first page with a Vorbis or
// Opus head, 4 for others. Sequence number and checksum stay zero, so a reader that verified them
// would refuse these pages.
std::string OggPage(uint64_t granule, uint32_t serial, const std::string& payload) {
    std::string p = "OggS";
    p += '\0';
    p += char(payload[0] == 1 || payload.starts_with("OpusHead") ? 2 : 4);
    Put64(p, granule);
    Put32(p, serial);
    Put32(p, 0);
    Put32(p, 0);
    p += char(1);
    p += char(payload.size());
    return p + payload;
}

std::string VorbisId(uint8_t channels, uint32_t rate) {
    std::string h;
    // This leading 1 marks the identification packet, and OggPage relies on it to flag the first
    // page.
    h += char(1);
    h += "vorbis";
    Put32(h, 0);
    h += char(channels);
    Put32(h, rate);
    Put32(h, 0);
    Put32(h, 0);
    Put32(h, 0);
    h += char(0xb8);
    h += char(1);
    return h;
}

std::string OpusHead(uint8_t channels, uint16_t preSkip) {
    std::string h = "OpusHead";
    h += char(1);
    h += char(channels);
    Put16(h, preSkip);
    // The rate of the source material. Opus counts granules at 48000 Hz whatever this says, so the
    // reader must not use it for the length.
    Put32(h, 44100);
    Put16(h, 0);
    h += char(0);
    return h;
}

// Collects messages of warning level and above while it lives. The listener captures this, so the
// object must stay where it was made, and the destructor must remove the listener before the
// object is gone.
struct AudioTestLogSpy {
    std::vector<std::string> warnings;
    int id;
    AudioTestLogSpy() {
        id = Log::AddListener([this](const LogMessage& m) {
            if (m.level >= LogLevel::Warning)
                warnings.emplace_back(m.text);
        });
    }
    ~AudioTestLogSpy() { Log::RemoveListener(id); }
    int Mentioning(const std::string& word) const {
        int n = 0;
        for (const std::string& w : warnings)
            n += w.find(word) != std::string::npos;
        return n;
    }
};

// Clips of exact lengths in a scratch assets folder: at 8000 Hz, 2000 frames
// are 0.25 s.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = test::TestFolder("audio");
        fs::create_directories(m_dir / "sounds");
        Write("blip.wav", Wav({.frames = 2000}));    // 0.25 s
        Write("tone.wav", Wav({.frames = 4000}));    // 0.5 s
        Write("tick.wav", Wav({.frames = 800}));     // 0.1 s
        Write("odd.wav", Wav({.frames = 1000}));     // 0.125 s: 7.5 frames at 60 per second
        Write("loop.wav", Wav({.frames = 2000}));    // 0.25 s
        Write("ui/click.wav", Wav({.frames = 400})); // in a subfolder
        Write("broken.wav", "RIFF....not a wave at all");
        Assets::SetRoot(m_dir.string());
        driver = std::make_unique<TestDriver>();
    }
    void TearDown() override {
        driver.reset();
        Assets::SetRoot("");
        fs::remove_all(m_dir);
    }

    void Write(const std::string& name, const std::string& bytes) {
        fs::path p = m_dir / "sounds" / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Clip names are relative to sounds/. playOnAwake is turned off so that the test alone decides
    // when a play starts.
    AudioSource* Source(const char* clipName, bool loop = false) {
        GameObject* o = CreateObject(std::string("Speaker.") + clipName);
        auto* s = o->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = AudioClip::Load(clipName);
        s->loop = loop;
        return s;
    }

    HeadlessAudioBackend& Headless() { return *Audio::Headless(); }

    fs::path m_dir;
    std::unique_ptr<TestDriver> driver;
};

TEST_F(AudioTest, EveryPlayIsRecordedWithItsKeyClipAndFrame) {
    driver->Step(3);
    AudioSource* s = Source("blip");
    s->key = "collect_coin";
    s->Play();
    driver->Step(2);
    // No key given, so the record takes the clip's name, tick, and not the source's collect_coin.
    s->PlayOneShot(AudioClip::Load("tick"), 0.5f);
    s->PlayOneShot(AudioClip::Load("ui/click"), 1, "click_ui");
    // A source made from a template plays on waking.
    Templates::FromJson(
        {{"name", "Door"}, {"components", {{{"type", "AudioSource"}, {"clip", "tone"}, {"key", "door_open"}}}}},
        "test");
    driver->Step();

    struct Want {
        const char* key;
        const char* clip;
        uint64_t frame;
        float volume;
    };
    // The frame counter stands at 3 after the first steps and at 5 after two more. The last step
    // comes after the plays were asked for, so no record shows 6.
    const Want want[] = {{"collect_coin", "blip", 3, 1},
                         {"tick", "tick", 5, 0.5f},
                         {"click_ui", "ui/click", 5, 1},
                         {"door_open", "tone", 5, 1}};
    const std::vector<PlayedSound>& played = Headless().Played();
    std::vector<nlohmann::json> events = driver->Events("sound_played");
    ASSERT_EQ(played.size(), std::size(want));
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].key);
        EXPECT_EQ(played[i].key, want[i].key);
        EXPECT_EQ(played[i].clip, want[i].clip);
        EXPECT_EQ(played[i].frame, want[i].frame);
        EXPECT_FLOAT_EQ(played[i].volume, want[i].volume);
        EXPECT_EQ(events[i]["key"], want[i].key);
        EXPECT_EQ(events[i]["clip"], want[i].clip);
        EXPECT_EQ(events[i]["frame"], want[i].frame);
    }
}

// A run that keeps its own record in the event log keeps no list of plays,
// so a long headless run does not grow one; the sounds still play.
TEST_F(AudioTest, ARunThatKeepsNoPlaysStillPlaysAndLogsThem) {
    Headless().SetKeepPlayed(false);
    AudioSource* s = Source("blip");
    s->key = "collect_coin";
    s->Play();
    driver->Step();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(Headless().Played().empty());
    EXPECT_EQ(driver->Events("sound_played").size(), 1u);
    Headless().SetKeepPlayed(true);
}

TEST_F(AudioTest, IsPlayingEndsWhenTheClipWouldAtTheFixedStep) {
    struct Case {
        const char* clip;
        float timeScale;
        // The clip's length times 60, rounded up: 0.25 s gives 15, and 0.125 s gives 7.5, so odd
        // still sounds at frame 7 and has ended at 8. Time scales 0 and 3 leave the counts as they
        // are.
        int frames; // the first frame at which the clip no longer plays
    };
    // Sound runs in real time: a paused or sped-up game hears the same length.
    const Case cases[] = {{"blip", 1, 15}, {"tone", 1, 30}, {"tick", 1, 6},
                          {"odd", 1, 8},   {"blip", 0, 15}, {"tone", 3, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at time scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        AudioSource* s = Source(c.clip);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0);
        driver->Step(c.frames - 1);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), (c.frames - 1) / 60.0, 1e-4);
        driver->Step();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0);
        EXPECT_EQ(Audio::Backend().VoiceCount(), 0u);
        Destroy(s->gameObject());
        driver->Step();
    }
    Time::SetTimeScale(1);
}

TEST_F(AudioTest, LoopKeepsPlayingAndTurningItOffFinishesThePass) {
    AudioSource* s = Source("loop", true);
    s->Play();
    driver->Step(40); // 0.667 s: the third pass
    EXPECT_TRUE(s->isPlaying());
    // Two whole passes of 0.25 s are taken off 0.667 s, leaving 0.167 s into the third.
    EXPECT_NEAR(s->time(), 40 / 60.0 - 0.5, 1e-4);
    s->loop = false;
    driver->Step(4); // the change is heard at the next frame's end; the pass ends at 0.75 s
    EXPECT_TRUE(s->isPlaying());
    driver->Step();
    EXPECT_FALSE(s->isPlaying());
    // Going round again is not a new play, so one record stands for all three passes.
    EXPECT_EQ(Headless().Played().size(), 1u);
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* s = Source("tone");
    s->Play();
    driver->Step(10);
    s->Pause();
    // Thirty frames is more than the 20 the clip has left, so a pause that let time run on would
    // end it.
    driver->Step(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 10 / 60.0, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // 10 frames before the pause and 19 after make 29 of the clip's 30.
    driver->Step(19);
    EXPECT_TRUE(s->isPlaying());
    driver->Step();
    EXPECT_FALSE(s->isPlaying());

    // Stop rewinds; Play starts from the beginning.
    s->Play();
    driver->Step(5);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySoundAndStillReadsPlaying) {
    AudioSource* a = Source("tone");
    AudioSource* b = Source("blip");
    a->Play();
    driver->Step(6);
    AudioListener::SetPause(true);
    b->Play(); // waits at its start
    // A second is longer than both clips, yet both read as playing: a listener pause, unlike a
    // source's own Pause, does not turn isPlaying off.
    driver->Step(60);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NEAR(a->time(), 0.1, 1e-4);
    EXPECT_FLOAT_EQ(b->time(), 0);
    AudioListener::SetPause(false);
    driver->Step(15);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->time(), 0.35, 1e-4);
}

TEST_F(AudioTest, VolumeMuteAndMasterReachTheVoiceAtTheFramesEnd) {
    AudioSource* s = Source("tone", true);
    s->volume = 0.5f;
    s->Play();
    EXPECT_FLOAT_EQ(Headless().VolumeOf(s->voice()), 0.5f);
    AudioListener::SetVolume(0.5f);
    // Source 0.5 times master 0.5; the master reaches a sounding voice at once, without a step.
    EXPECT_FLOAT_EQ(Headless().VolumeOf(s->voice()), 0.25f);
    s->volume = 0.8f;
    // A new source volume waits for the frame's end, so the voice keeps 0.25 until the step gives
    // 0.8 times 0.5.
    EXPECT_FLOAT_EQ(Headless().VolumeOf(s->voice()), 0.25f);
    driver->Step();
    EXPECT_FLOAT_EQ(Headless().VolumeOf(s->voice()), 0.4f);
    s->mute = true;
    driver->Step();
    EXPECT_FLOAT_EQ(Headless().VolumeOf(s->voice()), 0);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndReEnablingPlaysOnAwakeAgain) {
    AudioSource* s = Source("tone");
    s->playOnAwake = true;
    GameObject* o = s->gameObject();
    // playOnAwake was set after the object was made, so switching it off and on is what starts the
    // play.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    driver->Step(3);
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play(); // disabled: nothing
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    EXPECT_EQ(Headless().Played().size(), 2u);
}

TEST_F(AudioTest, OneShotsAreAsManyAsWantedAndEndOnTheirOwn) {
    AudioSource* s = Source("tone");
    const AudioClip* tick = AudioClip::Load("tick");
    for (int i = 0; i < 50; ++i)
        s->PlayOneShot(tick);
    EXPECT_EQ(Audio::Backend().VoiceCount(), 50u);
    // The source's own clip never started: running one-shots are enough for isPlaying.
    EXPECT_TRUE(s->isPlaying());
    driver->Step(6);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::Backend().VoiceCount(), 0u);
    // Stop and Pause reach one-shots too.
    s->PlayOneShot(tick);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
    EXPECT_EQ(Audio::Backend().VoiceCount(), 0u);
}

// A crowd's sounds end all at once at a new peak of voices: letting them go
// makes no room in a battle frame.
TEST_F(AudioTest, VoicesEndingAtANewPeakAllocateNothing) {
    const AudioClip* tick = AudioClip::Load("tick");
    ASSERT_NE(tick, nullptr);
    // Each peak is higher than the one before, so storage kept from an earlier round cannot hide
    // an allocation.
    for (int peak : {1, 5, 33}) {
        SCOPED_TRACE(peak);
        std::vector<AudioVoice> voices;
        for (int i = 0; i < peak; ++i)
            voices.push_back(Headless().Play(*tick, AudioPlay{}));
        // Counting starts after the plays, which may allocate, and after the voices vector has
        // grown, so that only Stop is measured.
        test::AllocationCounter::Begin();
        for (AudioVoice v : voices)
            Headless().Stop(v);
        EXPECT_EQ(test::AllocationCounter::End(), 0);
        EXPECT_EQ(Headless().VoiceCount(), 0u);
    }
}

TEST_F(AudioTest, MissingClipIsSilentAndLoggedOnce) {
    AudioTestLogSpy spy;
    EXPECT_EQ(AudioClip::Load("nothere"), nullptr);
    EXPECT_EQ(AudioClip::Load("nothere"), nullptr);
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    // A template naming a missing clip still loads; its source plays nothing.
    GameObject* o = Templates::FromJson(
        {{"name", "Mute"}, {"components", {{{"type", "AudioSource"}, {"clip", "nothere"}, {"key", "ghost"}}}}}, "test");
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<AudioSource>();
    // The null clip goes through both ways of playing, and neither leaves a record or an event.
    s->Play();
    s->PlayOneShot(s->clip);
    driver->Step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Headless().Played().empty());
    EXPECT_TRUE(driver->Events("sound_played").empty());
    EXPECT_EQ(spy.Mentioning("nothere"), 1);
    EXPECT_EQ(spy.Mentioning("broken"), 1);
    // Names that would leave the assets folder are refused like any missing one.
    EXPECT_EQ(AudioClip::Load("../sounds/blip"), nullptr);
}

TEST_F(AudioTest, ClipsAreFoundWithOrWithoutTheirExtension) {
    const AudioClip* bare = AudioClip::Load("blip");
    const AudioClip* named = AudioClip::Load("blip.wav");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(named, nullptr);
    // Paths are compared, because the two names need not give the same object; asking again by the
    // same name does.
    EXPECT_EQ(bare->path(), named->path());
    EXPECT_EQ(bare, AudioClip::Load("blip"));
    ASSERT_NE(AudioClip::Load("ui/click"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Load("ui/click")->length(), 0.05f);
}

// The cut short case holds 1600 data bytes while its header claims 3200, and the length follows
// the bytes present: 0.1 s. Vorbis takes the last page's position, 88200 / 44100 = 2 s. Opus first
// takes off the pre-skip, (48312 - 312) / 48000 = 1 s, and reports 48000 though its head says
// 44100.
TEST(AudioClipInfo, ReadsLengthsFromWavAndOggHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        double length;
        int frequency;
        int channels;
    };
    const Case cases[] = {
        {"pcm16 mono", Wav({.frames = 4410, .rate = 44100}), 0.1, 44100, 1},
        {"pcm8 stereo", Wav({.frames = 11025, .rate = 22050, .channels = 2, .bits = 8}), 0.5, 22050, 2},
        {"chunk before data", Wav({.frames = 8000, .listChunk = true}), 1.0, 8000, 1},
        {"cut short", Wav({.frames = 800, .declaredExtra = 1600}), 0.1, 8000, 1},
        {"vorbis", OggPage(0, 7, VorbisId(2, 44100)) + OggPage(22050, 7, "x") + OggPage(88200, 7, "y"), 2.0, 44100, 2},
        {"opus", OggPage(0, 3, OpusHead(1, 312)) + OggPage(48312, 3, "z"), 1.0, 48000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<AudioClip::Info> info = AudioClip::ReadInfo(c.bytes);
        ASSERT_TRUE(info.has_value());
        EXPECT_NEAR(info->length, c.length, 1e-9);
        EXPECT_EQ(info->frequency, c.frequency);
        EXPECT_EQ(info->channels, c.channels);
    }
    // Nothing at all, a bare tag, a WAV without chunks, another format, and an Ogg stream whose
    // first packet begins with 1 like Vorbis but names another codec. The length of 12 keeps the
    // NULs in the third.
    for (const std::string& bad : {std::string(), std::string("RIFF"), std::string("RIFF\0\0\0\0WAVE", 12),
                                   std::string("ID3 an mp3"), OggPage(0, 1, std::string("\x01theora----------", 17))})
        EXPECT_FALSE(AudioClip::ReadInfo(bad).has_value());
}

TEST(AudioShippedClips, LoadAndStaySmall) {
    Assets::SetRoot("");
    uintmax_t bytes = 0;
    for (const char* name : {"click", "hit", "coin", "music_loop"}) {
        SCOPED_TRACE(name);
        const AudioClip* clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.01f);
        bytes += fs::file_size(clip->path());
    }
    EXPECT_NEAR(AudioClip::Load("music_loop")->length(), 4.0f, 1e-3);
    // One budget for the four files together: 409600 bytes.
    EXPECT_LT(bytes, 400u * 1024u);
}

} // namespace
} // namespace lw
