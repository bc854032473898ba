// Skeletal clips on tracks: events and completions on exact frames under
// time scales, queues, empty animations, changes made from inside
// notifications, poses, skins and data checks. Driven through real scenes
// at 60 frames per second; the sample skeleton is assets/skeletons/Sample.json
// (idle 0.4 s looping with "step" at 0.2; attack 0.5 s with "windup" 0,
// "swing" 0.1, "hit" 0.26, "recover" 0.45; cast 0.3 s with "spell" 0.05).
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace lw {
namespace {

// Collects the text of error messages for as long as it lives, so a test can count them and prove
// that a repeated fault is logged once. Messages logged before its construction are not in the
// list, which lets a test place it just before the part it examines.
struct AnimationTestLogSpy {
    std::vector<std::string> errors;
    int id;
    AnimationTestLogSpy() {
        // The listener captures this object's address, so a spy must not be copied or moved while
        // it is registered.
        id = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error)
                errors.emplace_back(m.text);
        });
    }
    // Unregisters before the members go, as a later message would otherwise be written into a
    // destroyed list.
    ~AnimationTestLogSpy() { Log::RemoveListener(id); }
};

// Writes every notification of a state as "<frame> <track> <kind> <name>"
// (frame from the engine, or a label set by the test when there is none).
struct AnimationTestRecorder {
    std::vector<std::string> lines;
    std::string label;

    // Listeners report what happens from here on, so attach before setting an animation if its
    // start line is wanted. They keep a pointer to the recorder, which has to outlive their
    // deliveries.
    void Attach(AnimationState& s) {
        s.AddStartListener([this](TrackEntry& e) { Add(e, "start", e.animationName()); });
        s.AddEndListener([this](TrackEntry& e) { Add(e, "end", e.animationName()); });
        s.AddCompleteListener([this](TrackEntry& e) { Add(e, "complete", e.animationName()); });
        s.AddEventListener([this](TrackEntry& e, const SkeletonEvent& ev) { Add(e, "event", ev.name); });
    }
    void Add(TrackEntry& e, const char* kind, std::string_view name) {
        // The frame count is still 0 before the first step, so a start caused by a call made
        // during setup is written as "0 1 start attack".
        std::string when = Engine::Current() ? std::to_string(Time::frameCount()) : label;
        lines.push_back(when + " " + std::to_string(e.trackIndex()) + " " + kind + " " + std::string(name));
    }
    // Frame of the first line that ends with `what` ("1 event hit"), or -1.
    long FrameOf(const std::string& what) const {
        // Compares the end of the line, so the caller leaves out the frame. The size check keeps
        // the subtraction from wrapping and requires a prefix. std::stol then reads the leading
        // number up to the space: "16 1 event hit" gives 16. With a text label such as "t" it
        // would throw, so this serves engine-driven tests.
        for (const std::string& l : lines)
            if (l.size() > what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0)
                return std::stol(l);
        // Tests also use -1 to assert that an event has not happened yet.
        return -1;
    }
};

// A repeated call gives the same shared object, as the loader keeps what it has read. The check is
// an EXPECT because ASSERT cannot be used in a function that returns a value.
std::shared_ptr<const SkeletonData> Sample() {
    auto d = SkeletonData::Load("Sample");
    EXPECT_NE(d, nullptr);
    return d;
}

// Builds a unit with the sample skeleton but no animation. The recorder is attached before the
// caller can set one, so the first start is recorded too.
SkeletonAnimation* MakeUnit(AnimationTestRecorder* rec = nullptr) {
    GameObject* o = CreateObject("Unit");
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(Sample());
    if (rec)
        rec->Attach(s->state());
    return s;
}

// At F frames per second an event at t lands in frame ceil(t × F / scale);
// one exactly on a frame's end belongs to that frame, however the summed
// steps round (at 50 per second they fall just short).
TEST(SkeletonTiming, EventsAndCompletionLandOnTheirFramesUnderTimeScales) {
    struct Case {
        const char* name;
        int fps;
        float engineScale, componentScale, entryScale;
        // Frames in which each notification is due, counted from 1 for the first step after the
        // animation is set.
        long swing, hit, recover, complete;
    };
    // The hit at 0.26 s shows the rounding: 0.26 × 60 = 15.6 gives frame 16, at double speed 7.8
    // gives 8, and with two doubled scales 3.9 gives 4. At 50 frames per second and entry speed
    // 0.7 it is 0.26 × 50 / 0.7 = 18.57, so frame 19. The three scales multiply, which is why the
    // three rows with one doubled scale expect the same frames.
    const Case cases[] = {
        {"normal speed", 60, 1, 1, 1, 6, 16, 27, 30},
        {"game at double speed", 60, 2, 1, 1, 3, 8, 14, 15},
        {"component at double speed", 60, 1, 2, 1, 3, 8, 14, 15},
        {"entry at double speed", 60, 1, 1, 2, 3, 8, 14, 15},
        {"slowed to half", 60, 0.5f, 1, 1, 12, 32, 54, 60},
        {"game and entry both double", 60, 2, 1, 2, 2, 4, 7, 8},
        {"50 frames per second", 50, 1, 1, 1, 5, 13, 23, 25},
        {"50 per second, entry at 0.7", 50, 1, 1, 0.7f, 8, 19, 33, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver(1.0f / float(c.fps));
        // Set for each row, including those at 1, so a row does not depend on the scale of the one
        // before it.
        Time::SetTimeScale(c.engineScale);
        AnimationTestRecorder rec;
        SkeletonAnimation* unit = MakeUnit(&rec);
        unit->timeScale = c.componentScale;
        TrackEntry* e = unit->state().SetAnimation(1, "attack", false);
        ASSERT_NE(e, nullptr);
        e->timeScale = c.entryScale;
        // The slowest row completes in frame 60; the further ten frames would reveal a second
        // completion.
        driver.Step(70);
        // The event at time 0 comes with the first update. Setting the animation reports the start
        // alone, so this is frame 1 under each of the scales.
        EXPECT_EQ(rec.FrameOf("1 event windup"), 1);
        EXPECT_EQ(rec.FrameOf("1 event swing"), c.swing);
        EXPECT_EQ(rec.FrameOf("1 event hit"), c.hit);
        EXPECT_EQ(rec.FrameOf("1 event recover"), c.recover);
        EXPECT_EQ(rec.FrameOf("1 complete attack"), c.complete);
        // A one-shot completes once and stays current, holding its last pose.
        int completes = 0;
        for (auto& l : rec.lines)
            completes += l.find("complete") != std::string::npos;
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(unit->state().GetCurrent(1), e);
        // Long after the end, the animation time still reads the clip's duration of 0.5 and does
        // not run on.
        EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
    }
}

TEST(SkeletonTiming, TwoTracksReportInFrameOrderAndLoopsCompleteEveryLoop) {
    TestDriver driver;
    AnimationTestRecorder rec;
    SkeletonAnimation* unit = MakeUnit(&rec);
    unit->state().SetAnimation(0, "idle", true);
    unit->state().SetAnimation(1, "attack", false);
    // 48 frames are 0.8 s, which is two idle loops of 24 frames. The step comes 12 frames into
    // each loop, at 12 and 36, and the completions at 24 and 48. A new loop brings no new start
    // line, and the attack that completed at 30 gets no end line because nothing replaced it.
    driver.Step(48);
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"0 0 start idle", "0 1 start attack", "1 1 event windup", "6 1 event swing",
                                        "12 0 event step", "16 1 event hit", "24 0 complete idle", "27 1 event recover",
                                        "30 1 complete attack", "36 0 event step", "48 0 complete idle"}));
}

TEST(SkeletonTiming, OneLongStepDeliversEverythingInTimeOrder) {
    auto data = Sample();
    // The state is given a raw pointer. The shared pointer above is declared first and so is
    // destroyed last, which keeps the data alive for the whole life of the state.
    AnimationState state(data.get());
    AnimationTestRecorder rec;
    rec.label = "t";
    rec.Attach(state);
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(1, "attack", false);
    rec.lines.clear();
    // One update covers two and a half idle loops and the whole attack, so the tracks must be
    // merged by time: 0, 0.1, 0.2, 0.26, 0.4, 0.45, 0.5, 0.6, 0.8 and 1.0. The last step lies
    // exactly on the end of the update and still belongs to it.
    state.Update(1.0f);
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"t 1 event windup", "t 1 event swing", "t 0 event step", "t 1 event hit",
                                        "t 0 complete idle", "t 1 event recover", "t 1 complete attack",
                                        "t 0 event step", "t 0 complete idle", "t 0 event step"}));
    // Nothing fires twice: the next small step crosses nothing.
    rec.lines.clear();
    state.Update(0.1f);
    EXPECT_TRUE(rec.lines.empty());
    // The idle track goes from 1.1 to 1.2 s, which is the end of its third loop of 0.4 s.
    state.Update(0.1f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t 0 complete idle"}));
}

TEST(SkeletonTiming, JumpingTheTrackTimeSkipsWhatLiesBetween) {
    auto data = Sample();
    AnimationState state(data.get());
    AnimationTestRecorder rec;
    rec.label = "t";
    rec.Attach(state);
    TrackEntry* e = state.SetAnimation(1, "attack", false);
    e->trackTime = 0.26; // before the first update: the hit there is still to come, what lies before is skipped
    // The update covers 0.26 to 0.36 and includes its starting point, because no update has run
    // from there yet. Windup at 0 and swing at 0.1 lie before the jump and are not made up for.
    state.Update(0.1f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t 1 start attack", "t 1 event hit"}));
    rec.lines.clear();
    e->trackTime = e->animationDuration(); // to the end, holding the last pose
    state.Update(0.1f);
    // The recover event at 0.45 was jumped over and stays silent, while the completion at the
    // landing point is still reported.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t 1 complete attack"}));
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
}

TEST(SkeletonQueue, QueuedEntriesStartAfterTheirDelay) {
    struct Case {
        const char* name;
        int stepsBefore; // frames run before the queue call
        // Runs on the unit's state after the warm-up frames and makes the queue calls under test.
        std::function<void(AnimationState&)> act;
        std::vector<std::string> expected; // every line from the queue call on
    };
    // The frames follow from the clip lengths at 60 per second. A cast lasts 18 frames with its
    // spell 3 frames in, so a cast starting in frame 12 gives 15 and 30, and one starting in 30
    // gives 33 and 48. A delay of 0 does not mean at once: it means the end of the clip before, or
    // of the loop now playing.
    const Case cases[] = {
        {"after a delay shorter than the clip: the rest of it never plays",
         0,
         [](AnimationState& s) {
             s.SetAnimation(1, "attack", false);
             // A delay of 0.2 s cuts the attack in frame 12. It gets an end but no complete, and
             // its hit, due in frame 16, is not reported.
             s.AddAnimation(1, "cast", false, 0.2f);
         },
         {"0 1 start attack", "1 1 event windup", "6 1 event swing", "12 1 end attack", "12 1 start cast",
          "15 1 event spell", "30 1 complete cast"}},
        {"delay 0: after the clip has played through",
         0,
         [](AnimationState& s) {
             s.SetAnimation(1, "attack", false);
             s.AddAnimation(1, "cast", false, 0);
         },
         {"0 1 start attack", "1 1 event windup", "6 1 event swing", "16 1 event hit", "27 1 event recover",
          "30 1 complete attack", "30 1 end attack", "30 1 start cast", "33 1 event spell", "48 1 complete cast"}},
        {"on an empty track: waits its delay",
         0,
         [](AnimationState& s) { s.AddAnimation(1, "cast", false, 0.25f); },
         {"15 1 start cast", "18 1 event spell", "33 1 complete cast"}},
        {"behind a loop already playing: at the end of the current loop",
         30,
         [](AnimationState& s) { s.AddAnimation(1, "cast", false, 0); },
         {"36 1 event step", "48 1 complete idle", "48 1 end idle", "48 1 start cast", "51 1 event spell",
          "66 1 complete cast"}},
        {"delay in the entry's own time: at speed 2 the fade starts with the clip's end",
         0,
         [](AnimationState& s) {
             TrackEntry* e = s.SetAnimation(1, "cast", false);
             // At speed 2 the 0.3 s clip passes in 9 frames. The delay of 0.3 given below is
             // measured on this entry's track time, so it also falls due in frame 9; measured in
             // game time it would be frame 18. The fade of 0.2 s then takes 12 frames, to 21.
             e->timeScale = 2;
             s.AddEmptyAnimation(1, 0.2f, e->animationDuration());
         },
         {"0 1 start cast", "2 1 event spell", "9 1 complete cast", "9 1 end cast", "9 1 start <empty>",
          "21 1 end <empty>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        AnimationTestRecorder rec;
        SkeletonAnimation* unit = MakeUnit(&rec);
        if (c.stepsBefore > 0) {
            unit->state().SetAnimation(1, "idle", true);
            // 30 frames leave the idle 0.1 s into its second loop, so that loop's end in frame 48
            // is the moment a queued entry waits for.
            driver.Step(c.stepsBefore);
        }
        // Drops the lines of the warm-up, so the expected lists begin with the queue call.
        rec.lines.clear();
        c.act(unit->state());
        driver.Step(70);
        EXPECT_EQ(rec.lines, c.expected);
    }
}

TEST(SkeletonQueue, EmptyAnimationFadesTheTrackOutThenEmptiesIt) {
    TestDriver driver;
    AnimationTestRecorder rec;
    SkeletonAnimation* unit = MakeUnit(&rec);
    AnimationState& s = unit->state();
    s.SetAnimation(0, "idle", true);
    s.SetAnimation(1, "attack", false);
    driver.Step(10);
    // The attack tints the pose, with green at 128/255. Track 0 plays the idle underneath, and the
    // higher track decides the tint and the sprite.
    EXPECT_FLOAT_EQ(unit->skeleton().pose().tint.g, 128 / 255.f);
    EXPECT_EQ(unit->skeleton().pose().sprite, "Sample_attack");

    rec.lines.clear();
    TrackEntry* fade = s.SetEmptyAnimation(1, 0.25f);
    ASSERT_NE(fade, nullptr);
    // Both lines come from the call itself, still in frame 10. A replaced entry gets its end when
    // it is replaced, not when its fade is over.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"10 1 end attack", "10 1 start <empty>"}));
    float lastGreen = unit->skeleton().pose().tint.g;
    // The fade lasts 0.25 s, which is 15 frames. During the first 14 the empty entry must stay
    // current and the green must rise in each frame, so a fade that jumped or stood still would
    // fail here.
    for (int i = 0; i < 14; ++i) {
        driver.Step();
        ASSERT_NE(s.GetCurrent(1), nullptr);
        EXPECT_TRUE(s.GetCurrent(1)->IsEmptyAnimation());
        EXPECT_GT(unit->skeleton().pose().tint.g, lastGreen); // fading towards the untinted setup pose
        lastGreen = unit->skeleton().pose().tint.g;
    }
    // The fifteenth frame, number 25, completes the fade: the empty entry ends and the track has
    // no current entry any more.
    driver.Step();
    EXPECT_EQ(s.GetCurrent(1), nullptr);
    EXPECT_EQ(rec.lines.back(), "25 1 end <empty>");
    // Faded out completely: nothing of the attack is left in the pose, and track 0 plays on.
    EXPECT_FLOAT_EQ(unit->skeleton().pose().tint.g, 1.f);
    EXPECT_EQ(unit->skeleton().pose().sprite, "Sample");
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
}

TEST(SkeletonQueue, MixAndHoldPreviousBlendThePose) {
    // "die" tints grey (red channel 0.502); "attack" tints red (1.0); "cast" keys no tint.
    struct Case {
        const char* name;
        const char* next;
        bool holdPrevious;
        // Red after half of the mix. Between grey and a full red channel it is 0.502 + (1 - 0.502)
        // / 2 = 0.751; with the old pose held it remains 0.502.
        float redHalfway;
    };
    const Case cases[] = {
        {"both keyed: from grey to red", "attack", false, 0.751f},
        {"only the old one keyed: grey fades to the setup white", "cast", false, 0.751f},
        {"held: grey stays whole until the mix is over", "cast", true, 0.502f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        SkeletonAnimation* unit = MakeUnit();
        AnimationState& s = unit->state();
        s.SetAnimation(1, "die", false);
        driver.Step(2);
        EXPECT_NEAR(unit->skeleton().pose().tint.r, 0.502f, 0.001f);
        TrackEntry* e = s.SetAnimation(1, c.next, false);
        // The mix settings are changed on the returned entry before the next update, and they
        // apply from the start of the mix.
        e->mixDuration = 0.5f;
        e->holdPrevious = c.holdPrevious;
        // 15 frames are 0.25 s, half of the mix duration of 0.5 s.
        driver.Step(15);
        EXPECT_NEAR(unit->skeleton().pose().tint.r, c.redHalfway, 0.002f);
        // While the mix runs, the replaced entry stays reachable through its successor. The link
        // is cleared once the mix has ended.
        EXPECT_NE(e->mixingFrom(), nullptr);
        driver.Step(15);
        EXPECT_EQ(e->mixingFrom(), nullptr);
        // The three rows end on the same value for different reasons: the attack keys full red,
        // while the cast keys no tint and leaves the setup white.
        EXPECT_FLOAT_EQ(unit->skeleton().pose().tint.r, 1.f);
    }
}

// Handlers that change the state they are called from.
TEST(SkeletonCallbacks, SettingAnAnimationFromAnEventDropsTheRestOfTheReplacedClip) {
    TestDriver driver;
    AnimationTestRecorder rec;
    SkeletonAnimation* unit = MakeUnit(&rec);
    AnimationState& s = unit->state();
    TrackEntry* attack = s.SetAnimation(1, "attack", false);
    // This handler belongs to the one entry and works beside the listeners of the whole state,
    // which record the same event. It goes with the entry, so the cast it starts does not inherit
    // it.
    attack->event = [&s](TrackEntry&, const SkeletonEvent& ev) {
        if (ev.name == "hit")
            s.SetAnimation(1, "cast", false);
    };
    driver.Step(40);
    // The replacement happens in frame 16, so the attack's recover in frame 27 and its completion
    // in frame 30 do not appear. The cast counts from frame 16, which puts its spell in 19 and its
    // completion in 34.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"0 1 start attack", "1 1 event windup", "6 1 event swing",
                                                   "16 1 event hit", "16 1 end attack", "16 1 start cast",
                                                   "19 1 event spell", "34 1 complete cast"}));
}

TEST(SkeletonCallbacks, ChangesInsideOneLongStepAreSafeAndOrdered) {
    auto data = Sample();
    AnimationState s(data.get());
    AnimationTestRecorder rec;
    rec.label = "t";
    rec.Attach(s);
    s.SetAnimation(0, "idle", true);
    TrackEntry* attack = s.SetAnimation(1, "attack", false);
    attack->event = [&s](TrackEntry&, const SkeletonEvent& ev) {
        if (ev.name == "hit")
            s.SetAnimation(1, "cast", false);
    };
    // On the second loop's completion the idle is cleared; its later step must not fire.
    int idleLoops = 0;
    s.GetCurrent(0)->complete = [&](TrackEntry&) {
        // The second completion falls at 0.8 s of the long step. The idle's next event would be at
        // 1.0 s in the same step and must be dropped.
        if (++idleLoops == 2)
            s.ClearTrack(0);
    };
    rec.lines.clear();
    s.Update(1.0f);
    // Events and completions of the step come first, in time order. The ends and starts caused by
    // the handlers are held back and follow in the order of the changes: the attack's replacement
    // at 0.26, then the clearing of the idle at 0.8. The recover at 0.45 and the attack's
    // completion at 0.5 are missing because their entry was already replaced.
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"t 1 event windup", "t 1 event swing", "t 0 event step", "t 1 event hit",
                                        "t 0 complete idle", "t 0 event step", "t 0 complete idle", "t 1 end attack",
                                        "t 1 start cast", "t 0 end idle"}));
    EXPECT_EQ(s.GetCurrent(0), nullptr);
    // Although the cast was set at 0.26 s of a step of 1 s, the remaining 0.74 s are not played on
    // it. Otherwise its spell at 0.05 would have appeared in the list above.
    ASSERT_NE(s.GetCurrent(1), nullptr);
    EXPECT_EQ(s.GetCurrent(1)->animationName(), "cast");
    // The new clip starts from its beginning at the next update.
    rec.lines.clear();
    s.Update(0.1f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t 1 event spell"}));
}

TEST(SkeletonCallbacks, StartHandlersMayChainAndListenersMayComeAndGo) {
    auto data = Sample();
    AnimationState s(data.get());
    AnimationTestRecorder rec;
    rec.label = "t";
    rec.Attach(s);
    int removable = 0, late = 0;
    // Registered before the listener that removes it, so it is told of the attack's start before
    // its removal.
    int id = s.AddStartListener([&](TrackEntry&) { ++removable; });
    // Changes the list of listeners and the track from inside a delivery. The cast it sets calls
    // this listener again, and the test on the name ends that recursion.
    s.AddStartListener([&](TrackEntry& e) {
        if (e.animationName() == "attack") {
            s.RemoveListener(id);
            s.AddStartListener([&](TrackEntry&) { ++late; });
            s.SetAnimation(1, "cast", false); // replaces the entry being started
        }
    });
    // The call returns the attack's entry although a handler has already replaced it. The pointer
    // says that the animation was accepted, not that it is still current.
    TrackEntry* e = s.SetAnimation(1, "attack", false);
    ASSERT_NE(e, nullptr);
    // The attack's start is recorded before the cast's because the recorder was attached first.
    // The nested replacement then adds the end and the second start.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"t 1 start attack", "t 1 end attack", "t 1 start cast"}));
    EXPECT_EQ(s.GetCurrent(1)->animationName(), "cast");
    EXPECT_EQ(removable, 1); // removed during the first start, so not told of the second
    EXPECT_EQ(late, 0);      // added during a delivery: told from the next call on
    // A start on another track is a fresh delivery, so the listener added earlier is now told,
    // while the removed one stays at 1.
    s.SetAnimation(2, "idle", true);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(removable, 1);
}

TEST(SkeletonPose, ClipsSkinsAndTheSetupPose) {
    TestDriver driver;
    AnimationTestLogSpy spy;
    SkeletonAnimation* unit = MakeUnit();
    Skeleton& sk = unit->skeleton();
    AnimationState& s = unit->state();
    EXPECT_EQ(sk.pose().sprite, "Sample");
    s.SetAnimation(1, "attack", false);
    // 15 frames are 0.25 s of the 0.5 s clip.
    driver.Step(15); // the middle of the clip: the offset is at its full 0.2
    EXPECT_EQ(sk.pose().sprite, "Sample_attack");
    EXPECT_NEAR(sk.pose().offset.x, 0.2f, 0.001f);

    // Clearing leaves the pose where the track left it; the setup pose resets it.
    s.ClearTrack(1);
    // The step shows that an update with an empty track does not put the setup pose back by
    // itself. A caller who wants it has to ask for it.
    driver.Step();
    EXPECT_EQ(sk.pose().sprite, "Sample_attack");
    sk.SetToSetupPose();
    EXPECT_EQ(sk.pose().sprite, "Sample");
    EXPECT_FLOAT_EQ(sk.pose().tint.g, 1.f);

    // Returns whether the skin exists. The choice is stored at once but reaches the pose when the
    // setup pose is applied, so the two calls belong together.
    EXPECT_TRUE(sk.SetSkin("gold"));
    EXPECT_EQ(sk.pose().sprite, "Sample"); // until the setup pose
    sk.SetToSetupPose();
    EXPECT_EQ(sk.pose().sprite, "Sample_gold");
    // An unknown skin is refused and leaves "gold" in place. It is asked for twice so that the
    // error count below proves it is logged once.
    EXPECT_FALSE(sk.SetSkin("winter"));
    EXPECT_FALSE(sk.SetSkin("winter"));
    EXPECT_EQ(sk.skinName(), "gold");
    EXPECT_EQ(spy.errors.size(), 1u);
}

TEST(SkeletonPose, UnknownNamesAndTracksAreLoggedOnceAndSurvived) {
    TestDriver driver;
    AnimationTestLogSpy spy;
    SkeletonAnimation* unit = MakeUnit();
    AnimationState& s = unit->state();
    // Nine calls through three different functions name the same missing clip, and together they
    // may log one error.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.SetAnimation(0, "dance", true), nullptr);
        EXPECT_EQ(s.AddAnimation(0, "dance", true, 0), nullptr);
        unit->SetAnimationName("dance");
    }
    EXPECT_EQ(spy.errors.size(), 1u);
    // Tracks run from 0 to kMaxTracks - 1. An index just outside at either end gives no entry,
    // even for a clip that exists.
    EXPECT_EQ(s.SetAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(s.SetAnimation(AnimationState::kMaxTracks, "idle", true), nullptr);
    // Reading or clearing a track that holds nothing is allowed: the one gives null, the other
    // does nothing.
    EXPECT_EQ(s.GetCurrent(99), nullptr);
    s.ClearTrack(42);
    driver.Step(5);
    EXPECT_EQ(s.GetCurrent(0), nullptr);

    // A component without data keeps running and drawing nothing.
    auto* bare = CreateObject("Bare")->AddComponent<SkeletonAnimation>();
    // Without data there is no clip to find, so the caller gets null and has to check for it as
    // with an unknown name.
    EXPECT_EQ(bare->state().SetAnimation(0, "idle", true), nullptr);
    driver.Step(2);
}

TEST(SkeletonPose, SettingTheSameAnimationNameKeepsTheLoopGoing) {
    TestDriver driver;
    SkeletonAnimation* unit = MakeUnit();
    unit->SetAnimationName("idle");
    TrackEntry* e = unit->state().GetCurrent(0);
    driver.Step(10);
    for (int i = 0; i < 5; ++i) {
        // The setter can be called in each frame, as it leaves the entry alone when the name is
        // already playing.
        unit->SetAnimationName("idle");
        driver.Step();
    }
    EXPECT_EQ(unit->state().GetCurrent(0), e);
    // 10 + 5 frames have passed on the same entry. If the setter restarted the clip, the time
    // would be that of one frame.
    EXPECT_NEAR(e->trackTime, 15 / 60.0, 1e-6);
    EXPECT_EQ(unit->AnimationName(), "idle");
    // A different name replaces the entry at once on track 0, from time 0 and looping.
    unit->SetAnimationName("attack");
    EXPECT_EQ(unit->AnimationName(), "attack");
    EXPECT_TRUE(unit->state().GetCurrent(0)->loop);
    EXPECT_EQ(unit->state().GetCurrent(0)->trackTime, 0);
}

TEST(SkeletonData, TemplatesNameTheSkeletonOrHoldItInline) {
    TestDriver driver;
    // In these nested braces each pair of a string and a value becomes a key with its value, a
    // list of such pairs becomes an object, and the outer list of components an array. A brace
    // more or less changes the type.
    nlohmann::json byName = {{"name", "Archer"},
                             {"components",
                              {{{"type", "SkeletonAnimation"},
                                {"skeleton", "Sample"},
                                {"initialSkinName", "gold"},
                                {"startingAnimation", "idle"},
                                {"timeScale", 2}}}}};
    GameObject* a = Templates::FromJson(byName, "test");
    ASSERT_NE(a, nullptr);
    auto* sa = a->GetComponent<SkeletonAnimation>();
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(sa->data(), Sample().get()); // loaded once, shared
    // The skin and the starting animation are in force as soon as the template is built, before
    // the first step. The gold sprite shows that the setup pose was applied after the skin was
    // chosen.
    EXPECT_EQ(sa->skeleton().skinName(), "gold");
    EXPECT_EQ(sa->skeleton().pose().sprite, "Sample_gold");
    ASSERT_NE(sa->state().GetCurrent(0), nullptr);
    EXPECT_EQ(sa->state().GetCurrent(0)->animationName(), "idle");
    // 6 frames at the template's time scale of 2 are 0.2 s on the track.
    driver.Step(6);
    EXPECT_NEAR(sa->state().GetCurrent(0)->trackTime, 0.2, 1e-6);

    // A copy shares the data and starts afresh.
    GameObject* copy = Instantiate(a);
    auto* sc = copy->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(sc->data(), sa->data());
    // The original is 0.2 s into its clip at this point, so a copy that took over the running
    // state would not read 0.
    EXPECT_EQ(sc->state().GetCurrent(0)->trackTime, 0);

    // The "skeleton" key accepts an object in place of a name. This one names no skin, and the
    // component then reports "default".
    nlohmann::json inlineData = {
        {"name", "Banner"},
        {"components",
         {{{"type", "SkeletonGraphic"},
           {"skeleton",
            {{"name", "Banner"},
             {"clips", {{{"name", "wave"}, {"duration", 1}, {"loop", true}, {"sprite", "Banner_wave"}}}}}},
           {"startingAnimation", "wave"}}}}};
    GameObject* b = Templates::FromJson(inlineData, "test");
    ASSERT_NE(b, nullptr);
    auto* sg = b->GetComponent<SkeletonGraphic>();
    ASSERT_NE(sg, nullptr);
    EXPECT_EQ(sg->skeleton().pose().sprite, "Banner_wave");
    EXPECT_EQ(sg->skeleton().skinName(), "default");

    // Created after the good templates, so the first error it holds comes from the broken one.
    AnimationTestLogSpy spy;
    nlohmann::json broken = inlineData;
    // The event at 2 s lies beyond the clip's duration of 1 s. A fault in the inline skeleton
    // refuses the whole template, not just the component.
    broken["components"][0]["skeleton"]["clips"][0]["events"] = {{{"name", "late"}, {"time", 2}}};
    EXPECT_EQ(Templates::FromJson(broken, "test"), nullptr);
    ASSERT_FALSE(spy.errors.empty());
    EXPECT_NE(spy.errors.front().find("outside the clip"), std::string::npos);
}

TEST(SkeletonData, FaultyDataIsRefusedWithItsReason) {
    struct Case {
        const char* json;
        // A part of the message that identifies the rule broken. The full wording is left open.
        const char* reason;
    };
    // Each row breaks one rule. The misspelt "duraton" is intended: an unknown key is refused
    // rather than ignored, since a typing error would otherwise leave a default in force
    // unnoticed.
    const Case cases[] = {
        {R"({"clips": 3})", "\"clips\" must be a list"},
        {R"({"clips": [{"name": "a", "duration": -1}]})", "must not be negative"},
        {R"({"clips": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "defined twice"},
        {R"({"clips": [{"name": "", "duration": 1}]})", "needs a name"},
        {R"({"clips": [{"name": "a", "duration": 1, "events": [{"name": "x", "time": 1.5}]}]})", "outside the clip"},
        {R"({"clips": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})", "needs a name"},
        {R"({"clips": [{"name": "a", "duration": "long"}]})", "finite number"},
        {R"({"clips": [{"name": "a", "duraton": 1}]})", "unknown key \"duraton\""},
        {R"({"clips": [], "skins": ["x", {"name": "x"}]})", "defined twice"},
        {R"({"clips": [], "size": [1]})", "[x, y]"},
        {R"({"clips": [{"name": "a", "tint": "red"}]})", "colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(c.json), "skeletons/X", &error), nullptr);
        // The label passed to FromJson must appear in the message, so whoever reads the log can
        // find the faulty file.
        EXPECT_NE(error.find("skeletons/X"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Events are kept in time order whatever the file's order, and found by name.
    auto d = Sample();
    const SkeletonClip* attack = d->FindClip("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 4u);
    EXPECT_EQ(attack->events[0].name, "windup");
    EXPECT_EQ(attack->events[1].name, "swing");
    EXPECT_EQ(attack->events[3].name, "recover");
    ASSERT_NE(attack->FindEvent("hit"), nullptr);
    EXPECT_FLOAT_EQ(attack->FindEvent("hit")->time, 0.26f);
}

// Assets by name from a scratch assets root: skeletons/<name>.json and
// animators/<name>.json, loaded once, and a missing or broken one refused
// with the template that names it.
TEST(AnimationAssets, SkeletonsAndControllersLoadByNameOnceAndFaultsStopTheirTemplate) {
    namespace fs = std::filesystem;
    // A folder of its own lets the test write good and broken files without touching the project's
    // assets.
    fs::path root = test::TestFolder("anim-assets");
    fs::create_directories(root / "skeletons");
    fs::create_directories(root / "animators");
    // The stream is a temporary, so the file is closed and written out at the end of the
    // statement, before anything loads it.
    std::ofstream(root / "skeletons/Gull.json") << R"({"clips": [{"name": "fly", "duration": 0.5, "loop": true}]})";
    std::ofstream(root / "skeletons/Bent.json") << R"({"clips": [{"name": "fly", "duration": -2}]})";
    std::ofstream(root / "animators/Bolt.json")
        << R"({"clips": [{"name": "Strike", "length": 0.2}], "states": [{"name": "Strike"}]})";
    Assets::SetRoot(root.string());
    // The caches go by name, so they are emptied when the root changes. An entry read under the
    // former root would otherwise be served for the same name.
    SkeletonData::ClearCache();
    AnimatorController::ClearCache();
    {
        // Inside its own block, so the driver is gone before the root is changed back and the
        // folder removed.
        TestDriver driver;
        AnimationTestLogSpy spy;
        auto gull = SkeletonData::Load("Gull");
        ASSERT_NE(gull, nullptr);
        EXPECT_EQ(gull->name, "Gull");
        EXPECT_EQ(gull->sprite, "Gull"); // the base sprite defaults to the skeleton's name
        // The same pointer shows that the second call did not build the data again.
        EXPECT_EQ(SkeletonData::Load("Gull"), gull);
        auto bolt = AnimatorController::Load("Bolt");
        ASSERT_NE(bolt, nullptr);
        EXPECT_EQ(AnimatorController::Load("Bolt"), bolt);

        nlohmann::json t = {{"name", "Seagull"},
                            {"components",
                             {{{"type", "SkeletonAnimation"}, {"skeleton", "Gull"}, {"startingAnimation", "fly"}},
                              {{"type", "Animator"}, {"controller", "Bolt"}}}}};
        GameObject* o = Templates::FromJson(t, "test");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<SkeletonAnimation>()->data(), gull.get());
        // The controller file names no default state, so its first state is the current one.
        EXPECT_EQ(o->GetComponent<Animator>()->GetCurrentStateName(), "Strike");
        EXPECT_TRUE(spy.errors.empty());

        // "Bent" has a file with a negative duration and "Nowhere" has no file. Both must give the
        // same result: no template and no data.
        for (const char* bad : {"Bent", "Nowhere"}) {
            SCOPED_TRACE(bad);
            t["components"][0]["skeleton"] = bad;
            EXPECT_EQ(Templates::FromJson(t, "test"), nullptr);
            EXPECT_EQ(SkeletonData::Load(bad), nullptr);
        }
        // The good skeleton is put back, so the missing controller is the one fault left in the
        // template.
        t["components"][0]["skeleton"] = "Gull";
        t["components"][1]["controller"] = "Nowhere";
        EXPECT_EQ(Templates::FromJson(t, "test"), nullptr);
    }
    Assets::SetRoot("");
    // Without this, the data read from the scratch folder would stay available by name to later
    // tests.
    SkeletonData::ClearCache();
    AnimatorController::ClearCache();
    fs::remove_all(root);
}

// Drawing on a 1280x720 screen: the "main" camera shows 10 units of height
// (72 pixels per unit, x from -8.889); the "ui" camera puts one canvas unit
// on one pixel.
TEST(SkeletonDrawing, WorldUnitsShowTheirClipTintedAndFacingTheirWay) {
    TestDriver driver;
    Screen::SetSize(1280, 720);
    auto* cam = CreateObject("MainCamera")->AddComponent<Camera>();
    // This is half of the visible height, so 720 pixels show 10 units.
    cam->orthographicSize = 5;
    SkeletonAnimation* unit = MakeUnit();
    unit->transform().SetLocalPosition({1, -2, -2});
    unit->skeleton().SetAlpha(0.5f);
    unit->state().SetAnimation(1, "attack", false);
    driver.Step(15); // mid-attack: the lunge is at its full 0.2 units

    // The unit's foot in pixels from the lower left corner. Half the width is 5 × 16 / 9 = 8.889
    // units, so x is 9.889 × 72 = 712; y = -2 lies 3 units above the lower edge, so y is 216.
    const float originX = (1 + 5 * 16 / 9.f) * 72, originY = 3 * 72;
    auto sprites = Graphics::frame().SpritesNamed("Sample_attack");
    ASSERT_EQ(sprites.size(), 1u);
    const SpriteDraw* d = sprites.front();
    // The lunge moves the box by 0.2 × 72 = 14.4 pixels, and half of its width of 72 lies left of
    // the pivot: 712 + 14.4 - 36 = 690.4. The pivot is at the bottom, so y needs no such
    // correction.
    EXPECT_NEAR(d->rect.x, originX + 0.2f * 72 - 36, 0.05f);
    EXPECT_NEAR(d->rect.y, originY, 0.05f);
    EXPECT_NEAR(d->rect.width, 72, 0.01f);
    EXPECT_NEAR(d->rect.height, 108, 0.01f);
    EXPECT_EQ(d->pass, 0);
    // The depth is the z of the unit's position.
    EXPECT_FLOAT_EQ(d->depth, -2);
    EXPECT_FALSE(d->flipX);
    EXPECT_NEAR(d->color.g, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(d->color.a, 0.5f);
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Sample").empty()); // the clip's own sprite replaces the base one

    // Facing left mirrors the lunge; twice the scale, twice the box.
    unit->transform().SetLocalFlipY(true);
    unit->transform().SetLocalScale({2, 2, 1});
    // Sets the clip to its middle again, so the step below draws it just after the peak of the
    // lunge.
    unit->state().GetCurrent(1)->trackTime = 0.25;
    driver.Step();
    // Fetched again because the step has collected a new frame. The earlier pointer belongs to the
    // old draw list.
    d = Graphics::frame().SpritesNamed("Sample_attack").front();
    EXPECT_TRUE(d->flipX);
    EXPECT_NEAR(d->rect.width, 144, 0.01f);
    // Scale and mirroring act on the clip's offset too: the lunge is now 0.2 × 144 = 28.8 pixels
    // to the left, which puts the centre at 683.2. The tolerance is wider here as the clip is one
    // step past its middle.
    EXPECT_NEAR(d->rect.x + d->rect.width / 2, originX - 0.2f * 144, 0.5f);

    // Nothing at alpha 0, and nothing once disabled.
    unit->skeleton().SetAlpha(0);
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Sample_attack").empty());
    // Alpha goes back to 1 first, so that the empty frame below can be put down to the disabled
    // component.
    unit->skeleton().SetAlpha(1);
    unit->SetEnabled(false);
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Sample_attack").empty());
    unit->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(Graphics::frame().SpritesNamed("Sample_attack").size(), 1u);
}

// A headless run with no screenshot pending poses no skeleton, yet its clips
// notify on their frames; a draw after such frames shows the pose of the
// tracks as they are then, and so do the frames drawn after it.
TEST(SkeletonDrawing, UndrawnFramesNotifyOnTimeAndTheNextDrawCatchesUp) {
    // Declared before the driver and so destroyed after it: the renderer is shut down once the
    // scene is gone, even when an ASSERT leaves the test early.
    struct Headless {
        Headless() {
            Renderer::Init(RenderMode::Headless, 1280, 720);
            Renderer::SetScreenshotPending(false);
        }
        ~Headless() { Renderer::Shutdown(); }
    } headless;
    TestDriver driver;
    Screen::SetSize(1280, 720);
    CreateObject("MainCamera")->AddComponent<Camera>()->orthographicSize = 5;
    AnimationTestRecorder rec;
    SkeletonAnimation* unit = MakeUnit(&rec);
    unit->state().SetAnimation(1, "attack", false);
    driver.Step(15); // mid-attack, nothing drawn
    EXPECT_EQ(rec.FrameOf("1 event windup"), 1);
    EXPECT_EQ(rec.FrameOf("1 event swing"), 6);
    // The hit is due in frame 16, one after the last step, so it must not have been reported
    // early.
    EXPECT_EQ(rec.FrameOf("1 event hit"), -1);

    // The unit stands at x = 0, in the middle of the screen: 8.889 × 72 = 640.
    const float originX = 5 * 16 / 9.f * 72;
    Graphics::CollectFrame(); // a screenshot's draw
    auto sprites = Graphics::frame().SpritesNamed("Sample_attack");
    ASSERT_EQ(sprites.size(), 1u);
    // 640 + 14.4 - 36 = 618.4. This matches the pose 15 frames into the attack, so the skipped
    // frames were taken into account when the pose was made.
    EXPECT_NEAR(sprites.front()->rect.x, originX + 0.2f * 72 - 36, 0.05f);

    // From here on the frames are drawn. The event of frame 16 must come once and on time across
    // the change.
    Renderer::SetScreenshotPending(true);
    driver.Step();
    EXPECT_EQ(rec.FrameOf("1 event hit"), 16);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Sample_attack").size(), 1u);
    driver.Step(20); // past the end: the one-shot holds its last pose
    EXPECT_EQ(rec.FrameOf("1 complete attack"), 30);
    EXPECT_EQ(unit->skeleton().pose().sprite, "Sample_attack");
}

TEST(SkeletonDrawing, UIGraphicsDrawInCanvasOrderUnderGroupAlphaAndLetTapsThrough) {
    TestDriver driver;
    Screen::SetSize(1280, 720);
    Input::SetTouchSupported(false);
    auto* cam = CreateObject("UICamera")->AddComponent<Camera>();
    cam->id = "ui";
    cam->orthographicSize = 3.6f;
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;

    GameObject* floor = CreateObject("Floor", canvas);
    floor->AddComponent<Image>()->sprite = "Floor";
    floor->GetComponent<RectTransform>()->sizeDelta = {1280, 720};
    GameObject* banner = CreateObject("Banner", canvas);
    auto* g = banner->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(Sample());
    // Measured from the centre of the screen at (640, 360), which puts the banner's foot at (740,
    // 410).
    g->rectTransform()->anchoredPosition = {100, 50};
    g->state().SetAnimation(0, "cast", false);
    // The siblings are created in the order Floor, Banner, Cover, and the draw order checked below
    // follows it.
    GameObject* cover = CreateObject("Cover", canvas);
    cover->AddComponent<Image>()->sprite = "Cover";
    driver.Step();

    const DrawList& frame = Graphics::frame();
    auto sprites = frame.SpritesNamed("Sample");
    ASSERT_EQ(sprites.size(), 1u);
    const SpriteDraw* d = sprites.front();
    EXPECT_EQ(d->pass, 1);
    EXPECT_NEAR(d->rect.x, 740 - 50, 0.05f); // 100 canvas units per skeleton unit, pivot at the bottom centre
    EXPECT_NEAR(d->rect.y, 410, 0.05f);
    EXPECT_NEAR(d->rect.width, 100, 0.01f);
    // The colour itself is opaque; the half comes from the canvas group above the banner.
    EXPECT_FLOAT_EQ(d->color.a, 0.5f);
    EXPECT_LT(frame.DrawIndexOf("Floor"), frame.DrawIndexOf("Sample"));
    EXPECT_LT(frame.DrawIndexOf("Sample"), frame.DrawIndexOf("Cover"));

    // Taps go through the banner to the floor.
    std::vector<RaycastHit> hits;
    // The point is 70 pixels above the banner's foot and on its centre line. The graphic is drawn
    // over the floor there but must not take the hit.
    EventSystem::RaycastAll({740, 480}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object->name, "Floor");

    // It plays like a world skeleton: the cast's event lands on its frame.
    int spells = 0;
    g->state().AddEventListener([&](TrackEntry&, const SkeletonEvent& e) { spells += e.name == "spell"; });
    // Starts the cast afresh, since one frame of the first one has already run. The spell at 0.05
    // s is then due in the third frame, so two steps must leave the count at 0.
    g->state().SetAnimation(0, "cast", false);
    driver.Step(2);
    EXPECT_EQ(spells, 0);
    driver.Step();
    EXPECT_EQ(spells, 1);
}

// The animator: Idle (1 s loop, "blink" at 0.5) -> Fall on the trigger "fall";
// Fall (0.5 s, "hit" at 0.3) -> Land once played through and "grounded";
// Land (0.2 s) -> Idle once played through.
const char* kFallController = R"({
  "parameters": [ { "name": "fall", "type": "trigger" }, { "name": "grounded", "type": "bool" } ],
  "clips": [
    { "name": "Idle", "length": 1.0, "loop": true, "events": [ { "time": 0.5, "parameter": "blink" } ] },
    { "name": "Fall", "length": 0.5, "events": [ { "time": 0.3, "parameter": "hit" } ] },
    { "name": "Land", "length": 0.2 } ],
  "states": [ { "name": "Idle" }, { "name": "Fall" }, { "name": "Land" } ],
  "transitions": [
    { "from": "Idle", "to": "Fall", "conditions": [ { "parameter": "fall" } ] },
    { "from": "Fall", "to": "Land", "exitTime": 1, "conditions": [ { "parameter": "grounded", "value": true } ] },
    { "from": "Land", "to": "Idle", "exitTime": 1 } ]
})";

struct AnimatorLog {
    std::vector<std::string> lines;
    void Attach(Animator* a) {
        // The listener is three callbacks in the order start, end, event, and each holds a pointer
        // to this log. The log must therefore remain in place while the animator can still report.
        a->AddListener({[this](const AnimatorClip& c) { Add("start " + c.name); },
                        [this](const AnimatorClip& c) { Add("end " + c.name); },
                        [this](const AnimatorClip& c, const AnimatorEvent& e) {
                            Add("event " + c.name + " " + e.function + ":" + e.parameter);
                        }});
    }
    void Add(const std::string& what) { lines.push_back(std::to_string(Time::frameCount()) + " " + what); }
    // Hands out the lines and leaves the list empty, so each check sees what happened since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Builds an animator from the controller held inline in a template. The log is attached after the
// object exists, yet it misses nothing: the default state reports its start in the first update.
// Returns null if the template was refused, so callers check the result.
Animator* MakeAnimated(AnimatorLog& log) {
    nlohmann::json t = {
        {"name", "Icicle"},
        {"components", {{{"type", "Animator"}, {"controller", nlohmann::json::parse(kFallController)}}}}};
    GameObject* o = Templates::FromJson(t, "test");
    EXPECT_NE(o, nullptr);
    Animator* a = o ? o->GetComponent<Animator>() : nullptr;
    if (a)
        log.Attach(a);
    return a;
}

TEST(AnimatorStates, TriggersAndBoolsDriveTheStatesAndClipsReportOnTheirFrames) {
    TestDriver driver;
    AnimatorLog log;
    Animator* a = MakeAnimated(log);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    driver.Step(60);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"1 start Idle", "30 event Idle OnEvent:blink", "60 end Idle",
                                                    "60 start Idle"}));
    // The normalized time is not wrapped at the end of a loop: after 60 frames of a 1 s clip it
    // reads 1, not 0.
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 1.0f, 1e-5f);

    // A trigger set and reset before the next update does nothing.
    a->SetTrigger("fall");
    a->ResetTrigger("fall");
    driver.Step(5);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");

    a->SetTrigger("fall");
    driver.Step(); // frame 66: the transition fires after the clocks ran
    EXPECT_EQ(a->GetCurrentStateName(), "Fall");
    driver.Step(34); // to frame 100: Fall played through, but not grounded
    // Fall was entered in frame 66 with its clock at 0 and reports its start in 67. The hit at 0.3
    // s comes 18 frames after entry, in 84, and the end 30 frames after entry, in 96. The end is
    // reported even though the transition still waits for "grounded".
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"67 start Fall", "84 event Fall OnEvent:hit", "96 end Fall"}));
    EXPECT_EQ(a->GetCurrentStateName(), "Fall");
    EXPECT_GT(a->GetCurrentNormalizedTime(), 1.0f);

    a->SetBool("grounded", true);
    EXPECT_TRUE(a->GetBool("grounded"));
    // The condition is met in frame 101, and Land starts in 102. Its 12 frames end in 113, where
    // the exit time is reached, and Idle starts in 114.
    driver.Step(14);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"102 start Land", "113 end Land", "114 start Idle"}));
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");

    // The trigger was used up by its transition: Idle stays.
    driver.Step(70);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST(AnimatorStates, PlayCrossFadeAndSpeed) {
    TestDriver driver;
    AnimatorLog log;
    Animator* a = MakeAnimated(log);
    ASSERT_NE(a, nullptr);
    // The speed doubles the clip's clock, so the blink at 0.5 s comes in frame 15 and the loop
    // ends in 30.
    a->speed = 2;
    driver.Step(30);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"1 start Idle", "15 event Idle OnEvent:blink", "30 end Idle",
                                                    "30 start Idle"}));

    // Requests act at the next update; the last one of a frame wins.
    a->speed = 1;
    a->Play("Land");
    a->Play("Fall", 0.5f); // from its middle: 0.25 s in, the hit at 0.3 is 3 frames away
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    driver.Step(3);
    EXPECT_EQ(a->GetCurrentStateName(), "Fall");
    // The request is applied before the clock runs, so frames 31, 32 and 33 bring Fall to 0.267,
    // 0.283 and 0.3 s. Entered in its middle, it reports no start, and the interrupted Idle
    // reports no end.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"33 event Fall OnEvent:hit"}));

    // A cross-fade over a fifth of Fall's length (0.1 s): Fall stays current
    // while Land fades in, and only Land reports.
    a->Play("Idle");
    // Overrides the Play made just before it in the same frame. The second argument is a share of
    // the length of the state being left: 0.2 × 0.5 s = 0.1 s, which is 6 frames.
    a->CrossFade("Land", 0.2f);
    driver.Step();
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->GetCurrentStateName(), "Fall");
    EXPECT_EQ(a->GetNextStateName(), "Land");
    // This reaches the fifth frame of the fade, 38. The sixth, 39, completes it and makes Land
    // current.
    driver.Step(4);
    EXPECT_TRUE(a->IsInTransition());
    driver.Step();
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_EQ(a->GetCurrentStateName(), "Land");
    EXPECT_EQ(a->GetCurrentClip(), a->GetClip("Land"));
    driver.Step(7); // Land has played through: back to Idle by its exit time
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    // Land's clock runs from the start of the fade, not from its end: entered in frame 34, it
    // plays its 12 frames up to 45.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"34 start Land", "45 end Land", "46 start Idle"}));

    // Cross-fading in fixed time; the clip's own time keeps going meanwhile.
    log.Take();
    // Here the duration is in seconds and does not depend on a clip's length.
    a->CrossFadeInFixedTime("Fall", 0.1f);
    driver.Step(6);
    EXPECT_EQ(a->GetCurrentStateName(), "Fall");
    // Fall has played during the 0.1 s of the fade, and 0.1 of its 0.5 s is 0.2.
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0.2f, 1e-4f);
}

TEST(AnimatorStates, AddedClipEventsAndListenersThatActFromInside) {
    TestDriver driver;
    AnimatorLog log;
    AnimationTestLogSpy spy;
    Animator* a = MakeAnimated(log);
    ASSERT_NE(a, nullptr);
    // Markers as a wrapper adds them: the clip's name at its start and its end.
    for (const AnimatorClip* c : {a->GetClip("Fall"), a->GetClip("Idle")}) {
        ASSERT_NE(c, nullptr);
        // Events may sit exactly on the clip's edges. One at 0 comes right after the start
        // notification of the same frame.
        a->AddClipEvent(c->name, {0, "OnStart", c->name});
        a->AddClipEvent(c->name, {c->length, "OnComplete", c->name});
    }
    // Another animator of the same controller does not get them.
    AnimatorLog otherLog;
    // Created after the markers were added, so a shared clip would hand them on to it.
    Animator* other = MakeAnimated(otherLog);
    ASSERT_NE(other, nullptr);

    int hits = 0;
    // A listener may leave out the callbacks it does not need by passing null.
    a->AddListener({nullptr, nullptr, [&](const AnimatorClip&, const AnimatorEvent& e) {
                        if (e.parameter == "blink")
                            a->SetTrigger("fall");
                        if (e.parameter == "hit") {
                            ++hits;
                            a->Play("Idle"); // takes effect at the next update
                            a->AddClipEvent("Idle", {0.25f, "OnEvent", "late"});
                        }
                    }});
    // A trigger set while events are delivered is seen by the next update: the blink in frame 30
    // causes the transition in 31, and Fall starts in 32. The hit follows in 49, and the Play it
    // requests acts in 50. No "OnComplete" appears, because Idle and Fall were both left before
    // their ends.
    driver.Step(50);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"1 start Idle", "1 event Idle OnStart:Idle", "30 event Idle OnEvent:blink",
                                        "32 start Fall", "32 event Fall OnStart:Fall", "49 event Fall OnEvent:hit",
                                        "50 start Idle", "50 event Idle OnStart:Idle"}));
    EXPECT_EQ(hits, 1);
    driver.Step(15);
    // The event was added while the animator was running and still reaches the Idle entered in
    // frame 50. Its 0.25 s are 15 frames, counted with frame 50 as the first, so it comes in 64.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"64 event Idle OnEvent:late"}));
    EXPECT_EQ(otherLog.lines.front(), "1 start Idle");
    EXPECT_EQ(otherLog.lines.size(), 4u); // start, blink, end, start of the second loop: no markers

    // Unknown names: logged once each, nothing changes.
    spy.errors.clear();
    for (int i = 0; i < 3; ++i) {
        a->Play("Jump");
        a->SetTrigger("jump");
        a->SetBool("fall", true); // a trigger, not a bool
        EXPECT_FALSE(a->GetBool("flying"));
    }
    // Twelve calls, but four different faults: the state "Jump", the trigger "jump", "fall" used
    // as a bool, and the bool "flying".
    EXPECT_EQ(spy.errors.size(), 4u);
    // Had SetBool set the trigger "fall" in spite of its type, this step would take Idle to Fall.
    driver.Step();
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST(AnimatorStates, FaultyControllersAreRefusedWithTheirReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The rows also show the defaults a controller relies on. A state that names no clip looks for
    // one with its own name, which is why the second row lacks clip "A". A transition from "*"
    // still needs a condition or an exit time, as it would otherwise fire without a cause.
    const Case cases[] = {
        {R"({"clips": [{"name": "A", "length": 1}]})", "at least one state"},
        {R"({"clips": [], "states": [{"name": "A"}]})", "no clip \"A\""},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "unknown state"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A"}]})",
         "needs conditions or an exit time"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "go"}]}]})",
         "unknown parameter \"go\""},
        {R"({"parameters": [{"name": "go", "type": "float"}], "states": []})", "\"bool\" or \"trigger\""},
        {R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 2}]}], "states": [{"name": "A"}]})",
         "outside the clip"},
        {R"({"clips": [{"name": "A", "length": 1}], "states": [{"name": "A"}], "defaultState": "B"})",
         "no default state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "animators/X", &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace lw
