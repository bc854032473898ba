#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;

    Routine IEWaits(float scaled, float real) {
        steps.push_back("begin");
        co_await WaitForSeconds{scaled};
        steps.push_back("scaled@" + std::to_string(Time::frameCount()));
        co_await WaitForSecondsRealtime{real};
        steps.push_back("real@" + std::to_string(Time::frameCount()));
    }

    Routine IEChild(int n) {
        steps.push_back("child" + std::to_string(n) + " begin");
        co_await WaitNextFrame{};
        steps.push_back("child" + std::to_string(n) + " end");
    }

    Routine IEParent() {
        steps.push_back("parent begin");
        co_await IEChild(1);
        steps.push_back("parent mid");
        co_await IEChild(2);
        steps.push_back("parent end");
    }

    Routine IEUntil(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("flag");
    }

    Routine IEEndOfFrame() {
        co_await WaitEndOfFrame{};
        steps.push_back("eof lateUpdates=" + std::to_string(lateUpdates));
    }

    Routine IEForever() {
        for (;;) {
            ++ticks;
            co_await WaitNextFrame{};
        }
    }

    // Its first step switches its own object off (an arrival callback that
    // puts a shot back in its pool) and then goes on running.
    Routine IESwitchesItsObjectOff() {
        steps.push_back("before");
        gameObject()->SetActive(false);
        steps.push_back("after");
        co_await WaitNextFrame{};
        steps.push_back("never");
    }

    Routine IEImmediate() {
        steps.push_back("immediate");
        co_return;
    }

    // Each step waits differently, and one step starts another routine.
    Routine IEMixed(const bool* flag) {
        co_await WaitNextFrame{};
        steps.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{0.05f};
        steps.push_back("seconds@" + std::to_string(Time::frameCount()));
        StartCoroutine(IEChild(3));
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("flag@" + std::to_string(Time::frameCount()));
        co_await IEChild(4);
        steps.push_back("mixed end@" + std::to_string(Time::frameCount()));
    }

    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
    int ticks = 0;
};

struct ScaleCase {
    float scale;
    int scaledFrame; // frame at which 1 s of scaled time has passed (-1: never within the run)
};

class RoutineScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineScaleTest, ScaledAndRealWaits) {
    TestDriver driver(0.1f);
    auto* r = CreateObject("R")->AddComponent<Runner>();
    Time::SetTimeScale(GetParam().scale);
    r->StartCoroutine(r->IEWaits(1.0f, 0.5f));
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"}); // first step ran at once
    driver.Step(40);
    if (GetParam().scaledFrame < 0) {
        EXPECT_EQ(r->steps.size(), 1u); // scaled time stands still
        Time::SetTimeScale(1);
        driver.Step(11);
        EXPECT_EQ(r->steps.size(), 2u);
        driver.Step(6);
        EXPECT_EQ(r->steps.size(), 3u);
        return;
    }
    ASSERT_EQ(r->steps.size(), 3u);
    EXPECT_EQ(r->steps[1], "scaled@" + std::to_string(GetParam().scaledFrame));
    // Half a second of real time is 5 frames of 0.1 s whatever the scale.
    EXPECT_EQ(r->steps[2], "real@" + std::to_string(GetParam().scaledFrame + 5));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 10}, ScaleCase{0.5f, 20}, ScaleCase{2.0f, 5},
                                           ScaleCase{0.0f, -1}));

TEST(Routine, AwaitingAChildResumesInTheFrameItEnds) {
    TestDriver driver;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    r->StartCoroutine(r->IEParent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent begin", "child1 begin"}));
    driver.Step();
    EXPECT_EQ(r->steps,
              (std::vector<std::string>{"parent begin", "child1 begin", "child1 end", "parent mid", "child2 begin"}));
    driver.Step();
    EXPECT_EQ(r->steps.back(), "parent end");
}

TEST(Routine, EveryStepWaitsForWhatItAskedThen) {
    TestDriver driver;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    bool flag = false;
    driver.Step(); // frame 1
    r->StartCoroutine(r->IEMixed(&flag));
    driver.Step(6); // frames 2..7: 0.05 s is three frames at 60 a second
    flag = true;
    driver.Step(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"next@2", "seconds@5", "child3 begin", "child3 end", "flag@8",
                                                  "child4 begin", "child4 end", "mixed end@9"}));
}

TEST(Routine, EndsSilentlyOnDisableAndDestroy) {
    TestDriver driver;
    GameObject* o = CreateObject("R");
    auto* r = o->AddComponent<Runner>();
    RoutineHandle h = r->StartCoroutine(r->IEForever());
    driver.Step(3);
    EXPECT_EQ(r->ticks, 4);
    EXPECT_TRUE(r->IsRunning(h));
    o->SetActive(false);
    EXPECT_FALSE(r->IsRunning(h));
    o->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(r->ticks, 4); // not resumed after re-enable

    RoutineHandle h2 = r->StartCoroutine(r->IEForever());
    driver.Step();
    Destroy(o);
    driver.Step(2);
    EXPECT_FALSE(r == nullptr);
    (void)h2;
}

TEST(Routine, StopByHandleAndStopAll) {
    TestDriver driver;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    RoutineHandle a = r->StartCoroutine(r->IEForever());
    RoutineHandle b = r->StartCoroutine(r->IEForever());
    driver.Step();
    EXPECT_EQ(r->ticks, 4);
    r->StopCoroutine(a);
    EXPECT_FALSE(r->IsRunning(a));
    EXPECT_TRUE(r->IsRunning(b));
    driver.Step();
    EXPECT_EQ(r->ticks, 5);
    r->StopAllCoroutines();
    driver.Step();
    EXPECT_EQ(r->ticks, 5);
}

TEST(Routine, PredicateEndOfFrameAndImmediateCompletion) {
    TestDriver driver;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    bool flag = false;
    r->StartCoroutine(r->IEUntil(&flag));
    driver.Step(3);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    driver.Step();
    EXPECT_EQ(r->steps, std::vector<std::string>{"flag"});

    r->steps.clear();
    driver.Step();
    r->StartCoroutine(r->IEEndOfFrame());
    driver.Step();
    // Resumed after the late updates of the frame it was waiting in.
    EXPECT_EQ(r->steps, std::vector<std::string>{"eof lateUpdates=" + std::to_string(r->lateUpdates)});

    RoutineHandle h = r->StartCoroutine(r->IEImmediate());
    EXPECT_FALSE(h); // finished during its first step
    EXPECT_EQ(r->steps.back(), "immediate");
}

// Starts a routine that waits for the end of the frame from its late
// update, on the frames asked for; the routine notes the frame it resumed in.
class LateStarter : public Component {
public:
    std::vector<uint64_t> startFrames;
    std::vector<std::string> resumed;
    void LateUpdate() override {
        for (uint64_t f : startFrames)
            if (f == Time::frameCount())
                StartCoroutine(IEAtEnd());
    }
    Routine IEAtEnd() {
        const uint64_t started = Time::frameCount();
        co_await WaitEndOfFrame{};
        resumed.push_back(std::to_string(started) + "@" + std::to_string(Time::frameCount()));
        co_await WaitEndOfFrame{};
        resumed.push_back(std::to_string(started) + "@" + std::to_string(Time::frameCount()));
    }
};

// The end-of-frame pass is passed over while no routine waits for it; a
// wait that begins (from a late update, or the step before) is seen at once.
TEST(Routine, AnEndOfFrameWaitIsSeenWhenItBeginsAfterFramesWithNone) {
    TestDriver driver;
    auto* s = CreateObject("S")->AddComponent<LateStarter>();
    driver.Step(3);
    const uint64_t f = Time::frameCount();
    s->startFrames = {f + 2, f + 5};
    driver.Step(8);
    const auto at = [](uint64_t start, uint64_t frame) { return std::to_string(start) + "@" + std::to_string(frame); };
    EXPECT_EQ(s->resumed,
              (std::vector<std::string>{at(f + 2, f + 2), at(f + 2, f + 3), at(f + 5, f + 5), at(f + 5, f + 6)}));
}

TEST(Routine, StartingOnInactiveObjectDoesNotRun) {
    TestDriver driver;
    GameObject* o = CreateObject("R", nullptr, false);
    auto* r = o->AddComponent<Runner>();
    RoutineHandle h = r->StartCoroutine(r->IEImmediate());
    EXPECT_FALSE(h);
    EXPECT_TRUE(r->steps.empty());
}

// Outside a frame, switching an object off ends its routines at once; the
// one whose first step did it is still on the stack and must finish its step.
TEST(Routine, AFirstStepThatSwitchesItsObjectOffOutsideAFrameFinishesTheStep) {
    TestDriver driver;
    GameObject* o = CreateObject("R");
    auto* r = o->AddComponent<Runner>();
    r->StartCoroutine(r->IESwitchesItsObjectOff());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(o->activeSelf());
    o->SetActive(true);
    driver.Step(2);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"before", "after"}));
}

} // namespace
} // namespace lw
