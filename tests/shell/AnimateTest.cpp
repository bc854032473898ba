// The animation wrappers on real scenes at 60 frames per second. The sample
// skeleton is assets/skeletons/Sample.json: idle 0.4 s looping, attack
// 0.5 s (with "hit" at 0.26 s, tinted and with its own sprite), cast 0.3 s,
// die 1.0 s; skins "default" and "gold".
#include "ShellTestSupport.h"

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "shell/BaseAnimate.h"
#include "shell/CharacterAnimate.h"
#include "shell/ClipAnimator.h"
#include "shell/ObjectAnimatorDisable.h"

#include <cmath>
#include <string>
#include <vector>

namespace lw {
namespace {

class AnimateTest : public ShellTest {
protected:
    AnimateTest() { driver.Step(); }

    // A unit whose skeleton and wrapper share an object, as unit templates have them.
    template <class A = BaseAnimate> A* MakeUnit(GameObject* parent = nullptr, const char* name = "Unit") {
        // The skeleton has its data before the wrapper is added. The opposite order, a skeleton
        // that arrives after its wrapper, is covered by the bare unit further down.
        GameObject* o = CreateObject(name, parent);
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(SkeletonData::Load("Sample"));
        return o->AddComponent<A>();
    }

    // Frames stepped until `done` holds, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each step, so one that already holds gives 0. A timeout
        // gives -1, which lies outside the tolerance of the frame counts expected below.
        for (int i = 0; i <= limit; ++i) {
            if (done())
                return i;
            driver.Step();
        }
        return -1;
    }
};

TEST_F(AnimateTest, ForceAnimationPlaysOnceAtItsSpeedThenTheTrackFadesOut) {
    struct Case {
        const char* name;
        const char* clip;
        float speed;
        int clipFrames; // the clip's duration ÷ speed, in frames
    };
    // Frames are duration ÷ speed × 60: attack 0.5 s gives 30, die 1.0 s at speed 2 gives 30,
    // attack at 4 gives 7.5, entered as 8, and cast 0.3 s gives 18. The max keeps the speed from
    // falling below 1 when the interval is longer than a second, as 1 / 3 would.
    const Case cases[] = {
        {"attack at its own speed", "attack", 1, 30},
        {"a 1 s clip at double speed", "die", 2, 30},
        {"an attack every 0.25 s plays at 4", "attack", std::max(1.0f, 1 / 0.25f), 8},
        {"a slow attack interval keeps speed 1", "cast", std::max(1.0f, 1 / 3.0f), 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseAnimate* a = MakeUnit();
        EXPECT_FALSE(a->IsAnimation(c.clip, 1)) << "an empty track";
        EXPECT_FALSE(a->IsAnimation(1));
        TrackEntry* e = a->ForceAnimation(c.clip, 1, c.speed);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->timeScale, c.speed);
        EXPECT_FALSE(e->holdPrevious);
        EXPECT_FALSE(e->loop);
        EXPECT_TRUE(a->IsAnimation(c.clip, 1));

        // The count ends when the clip stops being the current entry of track 1, which is when the
        // queued empty animation takes its place.
        int played = FramesUntil([&] { return !a->IsAnimation(c.clip, 1); });
        EXPECT_NEAR(played, c.clipFrames, 1);
        EXPECT_FALSE(a->IsAnimation(1)) << "the empty animation has taken over";
        SkeletonAnimation* s = a->skeletonAnimation();
        ASSERT_NE(s->state().GetCurrent(1), nullptr);
        // The track still holds an entry here although IsAnimation(1) was false: an empty
        // animation does not count as one playing. Only when the fade is over does the track
        // itself become null.
        EXPECT_TRUE(s->state().GetCurrent(1)->IsEmptyAnimation());
        EXPECT_FLOAT_EQ(s->state().GetCurrent(1)->mixDuration, BaseAnimate::kEmptyMix);
        int faded = FramesUntil([&] { return s->state().GetCurrent(1) == nullptr; });
        EXPECT_NEAR(faded, 12, 1) << "a 0.2 s fade";
        Destroy(a->gameObject());
        driver.Step();
    }
}

TEST_F(AnimateTest, ForceAnimationShortensTheMixAndSurvivesASpeedOfZero) {
    // Uses its own skeleton data because the result depends on a known default mix of 0.2 s.
    nlohmann::json j = nlohmann::json::parse(
        R"({"defaultMix": 0.2, "clips": [{"name": "idle", "duration": 1, "loop": true}, {"name": "shot", "duration": 0.5}]})");
    GameObject* o = CreateObject("Mixer");
    auto* s = o->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(j, "mix"));
    auto* a = o->AddComponent<BaseAnimate>();
    // The mix is divided by the speed, 0.2 / 4 = 0.05 s, so that a fast clip is not spent mostly
    // on blending in.
    TrackEntry* e = a->ForceAnimation("shot", 1, 4);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->mixDuration, 0.05f);

    // Dividing the mix by a speed of zero would give infinity, and a negative speed would run the
    // clip backwards. Both must end up as a small positive time scale with a finite mix.
    for (float speed : {0.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        e = a->ForceAnimation("shot", 1, speed);
        ASSERT_NE(e, nullptr);
        EXPECT_GT(e->timeScale, 0);
        EXPECT_TRUE(std::isfinite(e->mixDuration));
        driver.Step();
        EXPECT_TRUE(a->IsAnimation("shot", 1)) << "crawls on instead of breaking";
    }
    // An unknown clip gives null and a log line with its name, so callers must be ready for a null
    // entry.
    EXPECT_EQ(a->ForceAnimation("nothing", 1, 1), nullptr);
    EXPECT_TRUE(Logged("nothing"));
}

TEST_F(AnimateTest, SettingTheSameBaseAnimationEveryFrameDoesNotRestartIt) {
    BaseAnimate* a = MakeUnit();
    int starts = 0;
    // Counting the starts catches a restart that the track time alone could miss, such as one on
    // the very first frames.
    a->AddStart([&](TrackEntry& e) { starts += e.animationName() == "idle"; });
    double before = 0;
    for (int i = 0; i < 30; ++i) {
        a->SetAnimationName("idle");
        TrackEntry* e = a->skeletonAnimation()->state().GetCurrent(0);
        ASSERT_NE(e, nullptr);
        // Track time runs on across loops instead of wrapping, so any drop means a new entry. The
        // last value read comes after 29 steps, about 0.48 s, which is past the 0.4 s loop.
        EXPECT_GE(e->trackTime, before);
        before = e->trackTime;
        driver.Step();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(a->skeletonAnimation()->state().GetCurrent(0)->loop);
    EXPECT_GT(before, 0.4) << "past the end of the first loop, still the same entry";
    a->SetAnimationName("cast");
    EXPECT_TRUE(a->IsAnimation("cast", 0));
    EXPECT_FALSE(a->IsAnimation("Cast", 0)) << "names are case-sensitive";
}

TEST_F(AnimateTest, SkinsAndClearingResetThePoseAndSettingAnAnimationDoesNot) {
    BaseAnimate* a = MakeUnit();
    Skeleton& skeleton = a->skeletonAnimation()->skeleton();
    a->SetAnimation("attack", 1, false);
    // Five frames are about 0.08 s, well inside the 0.5 s attack, so its sprite has been applied
    // but the clip is far from over.
    driver.Step(5);
    ASSERT_EQ(skeleton.pose().sprite, "Sample_attack");

    a->SetAnimation("cast", 1, false); // the cast keys no sprite: the attack's stays
    EXPECT_EQ(skeleton.pose().sprite, "Sample_attack");
    // Clearing the track puts back the sprite of the setup pose, which replacing one animation
    // with another does not.
    a->ClearTrack(1);
    EXPECT_EQ(skeleton.pose().sprite, "Sample");
    EXPECT_FALSE(a->IsAnimation(1));

    a->SetAnimation("attack", 1, false);
    a->SetAnimation("idle", 0, true);
    driver.Step(5);
    // The pose is reset at once, so the gold sprite shows although the attack is still running;
    // the attack applies its own sprite again on the following frames.
    a->SetSkin("gold");
    EXPECT_EQ(skeleton.skinName(), "gold");
    EXPECT_EQ(skeleton.pose().sprite, "Sample_gold");
    EXPECT_TRUE(a->IsAnimation("attack", 1)) << "a skin change keeps the tracks";

    // These frames bring the attack's sprite back over the gold one. Without them a wrong pose
    // reset by the unknown skin below would go unnoticed.
    driver.Step(5);
    a->SetSkin("winter");
    EXPECT_TRUE(Logged("winter"));
    EXPECT_EQ(skeleton.skinName(), "gold");
    EXPECT_EQ(skeleton.pose().sprite, "Sample_attack") << "an unknown skin changes nothing";

    // The pose returns to the gold sprite and not to the default one: clearing the tracks leaves
    // the skin in place.
    a->ClearTracks();
    EXPECT_FALSE(a->IsAnimation(0));
    EXPECT_FALSE(a->IsAnimation(1));
    EXPECT_EQ(skeleton.pose().sprite, "Sample_gold");
}

TEST_F(AnimateTest, FillColorSetsThePhaseByTheEnginesWhite) {
    Screen::SetSize(1280, 720);
    // The camera is there so that the unit is drawn and its material can be read back from the
    // frame's sprites.
    CreateObject("MainCamera")->AddComponent<Camera>()->orthographicSize = 5;
    BaseAnimate* a = MakeUnit();
    SkeletonAnimation* s = a->skeletonAnimation();
    struct Case {
        Color color;
        float phase;
    };
    const Case cases[] = {
        {{0, 1, 1, 1}, 0.5f},         // frozen
        {{1, 1, 1, 1}, 0},            // thawed
        {{1, 1, 1, 0.99f}, 0.5f},     // not quite white
        {{1, 1, 1, 1 - 1e-6f}, 0},    // white within the engine's tolerance
        {{0.2f, 0.2f, 0.2f, 1}, 0.5f} // any other colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color.a);
        // Left dirty on purpose: FillColor must replace the whole set of material values, not just
        // the fill colour and phase.
        s->material.effectAmount = 0.7f;
        a->FillColor(c.color);
        EXPECT_EQ(s->material.fillColor, c.color);
        EXPECT_FLOAT_EQ(s->material.fillPhase, c.phase);
        EXPECT_FLOAT_EQ(s->material.effectAmount, 0) << "a fresh set of values";
        driver.Step();
        // The value has to reach the drawn sprite too, not only the component. With a single unit
        // in the scene exactly one sprite of this name is expected.
        auto drawn = Graphics::frame().SpritesNamed("Sample");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn.front()->material.fillPhase, c.phase);
    }
}

TEST_F(AnimateTest, HandlersHearEveryTrackAndStayAcrossReuse) {
    BaseAnimate* a = MakeUnit();
    std::vector<std::string> heard;
    a->AddStart([&](TrackEntry& e) { heard.push_back("start " + std::string(e.animationName())); });
    a->AddComplete([&](TrackEntry& e) { heard.push_back("complete " + std::string(e.animationName())); });
    a->AddEvent([&](TrackEntry&, const SkeletonEvent& ev) {
        // Only these two events are recorded, so the expected list below does not depend on other
        // events in the sample clips.
        if (ev.name == "hit" || ev.name == "spell")
            heard.push_back("event " + ev.name);
    });
    a->ForceAnimation("attack", 1, 1);
    a->SetAnimation("cast", 2, false);
    // 35 frames are about 0.58 s. In that time the attack's hit comes at 0.26 s, the cast ends at
    // 0.3 s and the attack at 0.5 s, which gives the order below. Only the attack is followed by
    // an empty start, because ForceAnimation queues one and SetAnimation does not.
    driver.Step(35);
    EXPECT_EQ(heard, (std::vector<std::string>{"start attack", "start cast", "event spell", "event hit",
                                               "complete cast", "complete attack", "start <empty>"}));

    // A pooled unit switched off and on keeps its handlers.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    // Cleared after the switch back on, so that only what the next animation causes is compared.
    heard.clear();
    a->AddAnimation("cast", 2, false, 0.1f);
    // A delay of up to 0.1 s and the 0.3 s clip need at most 24 frames. Each line must appear
    // once: a handler lost or added twice by the reuse would change the list.
    driver.Step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"start cast", "event spell", "complete cast"}));
}

TEST_F(AnimateTest, SpeedTintAndAlphaAndAUnitWithoutASkeleton) {
    BaseAnimate* a = MakeUnit();
    a->SetSpeed(2);
    EXPECT_FLOAT_EQ(a->skeletonAnimation()->timeScale, 2);
    a->ForceAnimation("attack", 1, 1);
    // The skeleton's time scale of 2 multiplies the entry's own speed of 1, so 0.5 s takes 0.25 s,
    // or 15 frames.
    EXPECT_NEAR(FramesUntil([&] { return !a->IsAnimation("attack", 1); }), 15, 1) << "every track at double speed";
    a->SetColor({1, 0, 0, 1});
    // Only the alpha changes; the red set just before must survive.
    a->SetAlpha(0.25f);
    EXPECT_EQ(a->skeletonAnimation()->skeleton().color, (Color{1, 0, 0, 0.25f}));
    // The 0.3 passed here is not the mix: the queued entry keeps a mix of 0.2 s.
    TrackEntry* queued = a->AddEmptyAnimation(0, 0.3f);
    ASSERT_NE(queued, nullptr);
    EXPECT_FLOAT_EQ(queued->mixDuration, 0.2f);

    auto* bare = CreateObject("Bare")->AddComponent<BaseAnimate>();
    EXPECT_EQ(bare->skeletonAnimation(), nullptr);
    EXPECT_EQ(bare->SetAnimation("idle", 0, true), nullptr);
    EXPECT_EQ(bare->ForceAnimation("attack", 1, 1), nullptr);
    EXPECT_FALSE(bare->IsAnimation(0));
    // These calls have no result to check; the point is that they return normally when there is no
    // skeleton.
    bare->ClearTracks();
    bare->FillColor({0, 1, 1, 1});
    bare->SetSkin("gold");
    // A skeleton added later is found on its next use.
    bare->gameObject()->AddComponent<SkeletonAnimation>()->SetSkeletonData(SkeletonData::Load("Sample"));
    EXPECT_NE(bare->SetAnimation("idle", 0, true), nullptr);
}

// Gives CharacterAnimate a speed the test sets directly; it is found through the IMotorSpeed
// interface.
class FakeMotor final : public Component, public IMotorSpeed {
public:
    float speed = 0;
    float GetCurrentSpeed() override { return speed; }
};

// Starts with points left, so the unit counts as alive until a step sets them to zero or less.
class FakeHealth final : public Component, public IHealthPoints {
public:
    float hp = 10;
    float GetCurrentHp() override { return hp; }
};

TEST_F(AnimateTest, CharacterAnimateLoopsIdleOrRunFromItsMotorWhileAlive) {
    GameObject* actor = CreateObject("Enemy");
    auto* motor = actor->AddComponent<FakeMotor>();
    auto* health = actor->AddComponent<FakeHealth>();
    // The wrapper sits on a child object while the motor and the health sit on its parent. The two
    // checks below show that it finds them there by itself.
    auto* a = MakeUnit<CharacterAnimate>(actor, "Skeleton");
    a->stateIdle = "idle";
    // The sample skeleton has no run clip, so cast stands for running.
    a->stateRun = "cast";
    EXPECT_EQ(a->base_Motor.Get(), motor);
    EXPECT_EQ(a->base_Healthy.Get(), health);

    struct Step {
        float speed, hp;
        const char* track0;
    };
    // Any speed other than zero runs, the negative one included, and zero goes back to idle. The
    // last two rows are dead, once at exactly 0 and once below it, and there the speed no longer
    // matters.
    const Step steps[] = {
        {0, 10, "idle"}, {1.5f, 10, "cast"}, {-0.5f, 10, "cast"}, {0, 10, "idle"}, {0, 0, "die"}, {2, -1, "die"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.track0);
        motor->speed = s.speed;
        health->hp = s.hp;
        // The clip is set once and must still be current on the last row, with the motor at speed
        // 2; a wrapper that went on choosing idle or run after death would overwrite it.
        if (s.hp <= 0 && !a->IsAnimation("die", 0))
            a->SetAnimation("die", 0, false); // the death handling's own clip
        driver.Step();
        EXPECT_TRUE(a->IsAnimation(s.track0, 0));
        if (std::string(s.track0) != "die") {
            EXPECT_TRUE(a->skeletonAnimation()->state().GetCurrent(0)->loop);
        }
    }

    // Without a motor the unit stands; without health it counts as alive.
    auto* loner = MakeUnit<CharacterAnimate>(nullptr, "Loner");
    loner->stateIdle = "idle";
    loner->stateRun = "cast";
    driver.Step();
    EXPECT_TRUE(loner->IsAnimation("idle", 0));
}

// A controller with a looping Idle, which units start in, and a Fall that plays once. Fall has an
// event with a parameter halfway, reported to listeners by that parameter, and a function call at
// its very end, which ObjectAnimatorDisable reacts to. Parsing errors are shown through the
// expectation's message.
std::shared_ptr<const AnimatorController> FallController() {
    nlohmann::json j = nlohmann::json::parse(R"({
        "clips": [ {"name": "Idle", "length": 1.0, "loop": true},
                   {"name": "Fall", "length": 0.5,
                    "events": [ {"time": 0.25, "parameter": "hit"},
                                {"time": 0.5, "function": "OnEnd"} ]} ],
        "states": [ {"name": "Idle"}, {"name": "Fall"} ],
        "parameters": [ {"name": "grounded", "type": "bool"} ] })");
    std::string error;
    auto c = AnimatorController::FromJson(j, "fall", &error);
    EXPECT_NE(c, nullptr) << error;
    return c;
}

// Records the notices of one ClipAnimator as text, in the order they arrive. The listeners keep a
// pointer to this object, so it must not move or be destroyed while the animator can still call
// them.
struct ClipLog {
    std::vector<std::string> lines;
    void Attach(ClipAnimator& c) {
        c.Start.AddListener([this](std::string_view clip) { lines.push_back("start " + std::string(clip)); });
        c.Complete.AddListener([this](std::string_view clip) { lines.push_back("complete " + std::string(clip)); });
        c.Event.AddListener([this](std::string_view clip, std::string_view event) {
            lines.push_back("event " + std::string(clip) + " " + std::string(event));
        });
    }
};

ClipAnimator* MakeClipUnit(const std::shared_ptr<const AnimatorController>& controller, const char* name) {
    // Created inactive and switched on last, so that the animator already has its controller and
    // the wrapper is in place when the object comes alive.
    GameObject* o = CreateObject(name, nullptr, false);
    o->AddComponent<Animator>()->controller.data = controller;
    auto* c = o->AddComponent<ClipAnimator>();
    o->SetActive(true);
    return c;
}

TEST_F(AnimateTest, ClipAnimatorReportsStartsEndsAndEventsByClipNameOncePerAnimator) {
    auto controller = FallController();
    // Taken before any unit exists, to compare with the count after use: the clips are shared, so
    // an event added for one animator would reach all of them.
    const size_t fallEvents = controller->FindClip("Fall")->events.size();
    // Sized once up front, since growing the vector later would move the logs away from the
    // listeners attached to them.
    std::vector<ClipLog> logs(3);
    std::vector<ClipAnimator*> units;
    for (int i = 0; i < 3; ++i) {
        units.push_back(MakeClipUnit(controller, "Ice"));
        logs[size_t(i)].Attach(*units.back());
    }
    ASSERT_NE(units[0]->anim.Get(), nullptr);

    driver.Step();
    const AnimatorClip* fall = units[0]->SetAnimation("Fall", 0);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->name, "Fall");
    EXPECT_FLOAT_EQ(fall->length, 0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s clip. Fall stays the current clip after its end,
    // and it completes only once. Idle has a start but no complete, because Fall cut it off after
    // one frame.
    driver.Step(40);
    EXPECT_TRUE(units[0]->IsAnimationCurrent("Fall"));
    EXPECT_EQ(logs[0].lines, (std::vector<std::string>{"start Idle", "start Fall", "event Fall hit", "complete Fall"}))
        << "one notice per animator, however many share the controller";
    EXPECT_EQ(logs[1].lines, std::vector<std::string>{"start Idle"});
    EXPECT_EQ(controller->FindClip("Fall")->events.size(), fallEvents) << "the shared clips are left as they are";

    // Speed, parameters, lookups and a handler taken off again.
    units[1]->SetSpeed(2);
    // The handler fails the test if it is ever called, so the Fall played next proves that removal
    // by the returned id worked.
    int id = units[1]->Complete.AddListener([](std::string_view) { FAIL() << "removed"; });
    units[1]->Complete.RemoveListener(id);
    units[1]->SetAnimation("Fall", 0);
    // 0.5 s at speed 2 is 15 frames; one more leaves room for the frame on which the end is
    // noticed.
    driver.Step(16);
    EXPECT_EQ(logs[1].lines.back(), "complete Fall") << "0.25 s at double speed";
    units[1]->SetBool("grounded", true);
    EXPECT_TRUE(units[1]->anim->GetBool("grounded"));
    EXPECT_EQ(units[1]->GetClip("Idle")->name, "Idle");
    EXPECT_EQ(units[1]->GetClip("Nope"), nullptr);
    EXPECT_EQ(units[1]->SetAnimation("Nope", 0), nullptr);

    // Without an animator nothing happens.
    auto* bare = CreateObject("Bare")->AddComponent<ClipAnimator>();
    EXPECT_EQ(bare->SetAnimation("Fall", 0), nullptr);
    EXPECT_FALSE(bare->IsAnimationCurrent("Fall"));
}

TEST_F(AnimateTest, ObjectAnimatorDisableSwitchesItsTargetOffAtTheClipsEndEvent) {
    auto controller = FallController();
    ClipAnimator* own = MakeClipUnit(controller, "Shard");
    // Without a target the component switches off its own object; the second unit names another
    // object and must stay on itself.
    own->gameObject()->AddComponent<ObjectAnimatorDisable>();
    ClipAnimator* other = MakeClipUnit(controller, "Caster");
    GameObject* effect = CreateObject("Effect");
    other->gameObject()->AddComponent<ObjectAnimatorDisable>()->target = ObjectHandle(effect);
    driver.Step();
    own->SetAnimation("Fall", 0);
    other->SetAnimation("Fall", 0);
    // 20 frames are about 0.33 s, after the hit event at 0.25 s but before the end, so an ordinary
    // event must not switch anything off. The next 15 frames pass the end at 0.5 s.
    driver.Step(20);
    EXPECT_TRUE(own->gameObject()->activeSelf());
    driver.Step(15);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
}

} // namespace
} // namespace lw
