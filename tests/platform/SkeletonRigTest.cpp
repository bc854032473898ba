// Skeletons drawn as parts: keyed part poses at times within their clip, a
// part following its parent, skins and looks swapping part sprites, mixes,
// facing, the hurt flinch over a clip and the checks at load. The test rig is
// a body with an arm and a hand on it.
#include "PlatformTestSupport.h"

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRig.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

namespace lw {
namespace {

// body: 1 x 1, standing on the origin. arm: hangs from the shoulder at
// (0.3, 0.8) of the body, 0.2 x 0.6. hand: at the arm's far end.
constexpr const char* kRig = R"({
  "sprite": "Doll",
  "parts": [
    { "name": "hand", "size": [0.1, 0.1], "at": [0, -0.6], "parent": "arm", "order": 2 },
    { "name": "body", "size": [1, 1], "pivot": [0.5, 0] },
    { "name": "arm", "size": [0.2, 0.6], "pivot": [0.5, 1], "at": [0.3, 0.8], "parent": "body", "order": 1 }
  ],
  "skins": ["default", { "name": "gold", "parts": { "arm": "Doll_gold_arm" } }],
  "clips": [
    { "name": "swing", "duration": 1, "loop": true, "parts": {
        "arm": [ { "time": 0, "ease": "linear" }, { "time": 0.5, "rotate": 90, "ease": "linear" }, { "time": 1 } ] } },
    { "name": "lean", "duration": 1, "parts": {
        "body": [ { "time": 0, "rotate": 90, "offset": [0.1, 0], "scale": 2 } ] } },
    { "name": "still", "duration": 0.5 },
    { "name": "shoot", "duration": 0.5, "sprite": "Doll_shoot" },
    { "name": "fall", "duration": 0.5, "sprite": "Doll_fallen" }
  ],
  "looks": { "Doll_fallen": { "body": "Doll_fallen_body" } }
})";

std::shared_ptr<const SkeletonData> Rig() {
    std::string error;
    auto d = SkeletonData::FromJson(nlohmann::json::parse(kRig), "skeletons/Doll", &error);
    EXPECT_NE(d, nullptr) << error;
    return d;
}

struct Posed {
    std::vector<RigJoint> joints;
    std::vector<RigPiece> pieces;
};

Posed Pose(const SkeletonData& d, const AnimationState& s, const Skeleton& sk, bool facingLeft = false) {
    Posed p{std::vector<RigJoint>(d.parts.size()), std::vector<RigPiece>(d.parts.size())};
    PoseRig(d, s, sk, {}, 1, facingLeft, p.joints.data(), p.pieces.data());
    return p;
}

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(SkeletonRig, KeysAreEasedWithinTheirClipAndHoldOutsideTheirKeys) {
    PartTrack track{0,
                    {{0.2f, 0, {}, {1, 1}, PartEase::Linear},
                     {0.6f, 40, {0.4f, 0}, {2, 2}, PartEase::Smooth},
                     {0.8f, 0, {}, {1, 1}, PartEase::Step},
                     {1.0f, 90, {}, {1, 1}, PartEase::Linear}}};
    struct Case {
        float time, rotate, offsetX, scale;
    };
    const Case cases[] = {
        {0, 0, 0, 1},           {0.4f, 20, 0.2f, 1.5f},                                            // linear: halfway
        {0.6f, 40, 0.4f, 2},    {0.65f, 40 - 40 * 0.15625f, 0.4f - 0.4f * 0.15625f, 2 - 0.15625f}, // smooth: slow start
        {0.7f, 20, 0.2f, 1.5f},                                                                    // smooth: halfway
        {0.9f, 0, 0, 1},                          // step: holds until the next key
        {1.0f, 90, 0, 1},       {1.5f, 90, 0, 1}, // after the last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        PartKey k = SamplePartTrack(track, c.time);
        EXPECT_NEAR(k.rotate, c.rotate, 1e-3f);
        EXPECT_NEAR(k.offset.x, c.offsetX, 1e-4f);
        EXPECT_NEAR(k.scale.x, c.scale, 1e-4f);
    }
}

TEST(SkeletonRig, PartsFollowTheirParentsAndLoopWithTheClip) {
    auto d = Rig();
    ASSERT_NE(d, nullptr);
    Skeleton sk;
    sk.SetData(d.get());
    AnimationState s(d.get());
    const int body = d->FindPart("body"), arm = d->FindPart("arm"), hand = d->FindPart("hand");
    // Parents are composed first whatever the list's order; pieces come in draw order.
    EXPECT_EQ(d->partsByDepth, (std::vector<int>{body, arm, hand}));
    EXPECT_EQ(d->partsByOrder, (std::vector<int>{body, arm, hand}));
    EXPECT_EQ(d->parts[size_t(hand)].sprite, "Doll_hand");

    // At rest: the arm hangs straight down from the shoulder.
    Posed p = Pose(*d, s, sk);
    ExpectNear(p.pieces[0].centre, {0, 0.5f});
    ExpectNear(p.pieces[1].centre, {0.3f, 0.5f});
    ExpectNear(p.pieces[2].centre, {0.3f, 0.2f});

    // A quarter into the swing the arm is turned 45 degrees and the hand goes with it;
    // 1.25 s into the loop is the same pose.
    TrackEntry* e = s.SetAnimation(0, "swing", true);
    const float r = 0.3f * std::sqrt(0.5f);
    for (double t : {0.25, 1.25}) {
        SCOPED_TRACE(t);
        e->trackTime = t;
        p = Pose(*d, s, sk);
        EXPECT_NEAR(p.joints[size_t(arm)].angle, 45, 1e-3f);
        ExpectNear(p.pieces[1].centre, {0.3f + r, 0.8f - r});
        EXPECT_NEAR(p.pieces[1].angle, 45, 1e-3f);
        ExpectNear(p.pieces[2].centre, {0.3f + 2 * r, 0.8f - 2 * r});
        ExpectNear(p.pieces[0].centre, {0, 0.5f}); // unkeyed: at rest
    }
    // Facing left mirrors positions and turns.
    p = Pose(*d, s, sk, true);
    ExpectNear(p.pieces[1].centre, {-0.3f - r, 0.8f - r});
    EXPECT_NEAR(p.pieces[1].angle, -45, 1e-3f);
    EXPECT_TRUE(p.pieces[1].flipX);

    // Turning, moving and scaling the body carries arm and hand: the shoulder
    // (0.3, 0.8) turned 90 degrees and doubled lies at (-1.6, 0.6), plus the offset.
    s.SetAnimation(1, "lean", false);
    e->trackTime = 0;
    p = Pose(*d, s, sk);
    ExpectNear(p.joints[size_t(arm)].position, {0.1f - 1.6f, 0.6f});
    EXPECT_NEAR(p.joints[size_t(hand)].angle, 90, 1e-3f);
    ExpectNear(p.pieces[1].size, {0.4f, 1.2f});
    ExpectNear(p.pieces[2].centre, {0.1f - 1.6f + 1.2f, 0.6f});

    // Mixing out of the swing blends towards the rest by the fade.
    s.ClearTracks();
    e = s.SetAnimation(0, "swing", true);
    e->trackTime = 0.5; // the arm at 90
    TrackEntry* still = s.SetAnimation(0, "still", true);
    still->mixDuration = 0.4f;
    still->mixTime = 0.1f;
    p = Pose(*d, s, sk);
    EXPECT_NEAR(p.joints[size_t(arm)].angle, 90 * 0.75f, 1e-3f);
}

TEST(SkeletonRig, DrawnUnitsShowTheirPartsWithTheirSkinAndAllocateNothing) {
    TestDriver driver;
    Screen::SetSize(1280, 720);
    auto* cam = CreateObject("MainCamera")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    auto* unit = CreateObject("Doll")->AddComponent<SkeletonAnimation>();
    unit->SetSkeletonData(Rig());
    unit->transform().SetLocalPosition({1, -2, -2});
    unit->state().SetAnimation(0, "swing", true);
    driver.Step(15); // 0.25 s: the arm at 45 degrees

    const float originX = (1 + 5 * 16 / 9.f) * 72, originY = 3 * 72;
    const DrawList& f = Graphics::frame();
    ASSERT_EQ(f.SpritesNamed("Doll_body").size(), 1u);
    EXPECT_TRUE(f.SpritesNamed("Doll").empty()); // a rig draws its parts, not the base sprite
    const SpriteDraw* body = f.SpritesNamed("Doll_body").front();
    EXPECT_NEAR(body->rect.x, originX - 36, 0.05f);
    EXPECT_NEAR(body->rect.y, originY, 0.05f);
    EXPECT_NEAR(body->rect.height, 72, 0.05f);
    const SpriteDraw* arm = f.SpritesNamed("Doll_arm").front();
    const float r = 0.3f * std::sqrt(0.5f);
    EXPECT_NEAR(arm->rect.x + arm->rect.width / 2, originX + (0.3f + r) * 72, 0.1f);
    EXPECT_NEAR(arm->rect.y + arm->rect.height / 2, originY + (0.8f - r) * 72, 0.1f);
    EXPECT_NEAR(arm->angle, 45, 0.1f);
    EXPECT_FLOAT_EQ(arm->depth, -2);
    // Back to front: body, arm, hand.
    std::vector<std::string> order;
    for (const SpriteDraw* s : f.Sprites())
        order.emplace_back(s->sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"Doll_body", "Doll_arm", "Doll_hand"}));

    // The gold skin swaps the arm's sprite only.
    unit->skeleton().SetSkin("gold");
    driver.Step();
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_arm").size(), 0u);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_gold_arm").size(), 1u);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_hand").size(), 1u);

    // A clip with a drawn pose of its own shows it whole instead of the parts.
    unit->state().SetAnimation(1, "shoot", false);
    driver.Step();
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_shoot").size(), 1u);
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Doll_body").empty());
    unit->state().SetEmptyAnimation(1, 0);
    driver.Step(2);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_body").size(), 1u);

    // A drawn pose the rig has a look for stays on the parts: the look's sprites over the skin's.
    unit->state().SetAnimation(1, "fall", false);
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Doll_fallen").empty());
    EXPECT_TRUE(Graphics::frame().SpritesNamed("Doll_body").empty());
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_fallen_body").size(), 1u);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_gold_arm").size(), 1u);
    unit->state().SetEmptyAnimation(1, 0);
    driver.Step(2);
    EXPECT_EQ(Graphics::frame().SpritesNamed("Doll_body").size(), 1u);

    driver.Step(60);
    test::AllocationCounter::Begin();
    driver.Step(120);
    EXPECT_EQ(test::AllocationCounter::End(), 0) << test::AllocationCounter::FirstCallPath();
}

// The doll with a strike whose blow the game waits on, and its flinch: the
// arm thrown back and the body shrunk at a quarter of the flinch; its arm's
// own flinch turns the arm only.
constexpr const char* kHurtRig = R"({
  "sprite": "Doll",
  "parts": [
    { "name": "body", "size": [1, 1], "pivot": [0.5, 0] },
    { "name": "arm", "size": [0.2, 0.6], "pivot": [0.5, 1], "at": [0.3, 0.8], "parent": "body" }
  ],
  "clips": [
    { "name": "strike", "duration": 0.5, "loop": true, "events": [ { "name": "blow", "time": 0.3 } ],
      "parts": { "arm": [ { "time": 0, "ease": "linear" }, { "time": 0.5, "rotate": 60 } ] } },
    { "name": "hurt", "duration": 0.2, "parts": {
        "arm": [ { "time": 0, "ease": "linear" }, { "time": 0.05, "rotate": 20, "ease": "linear" }, { "time": 0.2 } ],
        "body": [ { "time": 0, "ease": "linear" }, { "time": 0.05, "scale": 0.5, "ease": "linear" }, { "time": 0.2 } ] } },
    { "name": "hurt_arm", "duration": 0.2, "parts": {
        "arm": [ { "time": 0, "ease": "linear" }, { "time": 0.05, "rotate": 20, "ease": "linear" }, { "time": 0.2 } ] } }
  ]
})";

TEST(SkeletonRig, AHurtUnitFlinchesOverItsClipAndReturnsToItUnchanged) {
    TestDriver driver;
    Screen::SetSize(1280, 720);
    CreateObject("MainCamera")->AddComponent<Camera>()->orthographicSize = 5;
    std::string error;
    auto data = SkeletonData::FromJson(nlohmann::json::parse(kHurtRig), "skeletons/Doll", &error);
    ASSERT_NE(data, nullptr) << error;
    // Two dolls striking in step, far apart; only the first is hit.
    SkeletonAnimation* units[2];
    std::vector<int> blows[2];
    int frame = 0;
    for (int i = 0; i < 2; ++i) {
        units[i] = CreateObject("Doll")->AddComponent<SkeletonAnimation>();
        units[i]->SetSkeletonData(data);
        units[i]->transform().SetLocalPosition({i == 0 ? -4.f : 4.f, 0, -1});
        units[i]->state().SetAnimation(0, "strike", true);
        units[i]->state().AddEventListener(
            [&blows, &frame, i](TrackEntry&, const SkeletonEvent&) { blows[i].push_back(frame); });
    }
    SkeletonAnimation& hurt = *units[0];
    ASSERT_EQ(hurt.hurtClip(), data->FindClip("hurt"));

    // What differs between the two dolls' drawn arms and bodies: turn, height, colour.
    struct Look {
        float armTurn, bodyHeight, green;
    };
    auto look = [](int doll) {
        std::vector<const SpriteDraw*> arms = Graphics::frame().SpritesNamed("Doll_arm");
        std::vector<const SpriteDraw*> bodies = Graphics::frame().SpritesNamed("Doll_body");
        EXPECT_EQ(arms.size(), 2u);
        EXPECT_EQ(bodies.size(), 2u);
        auto pick = [doll](const std::vector<const SpriteDraw*>& v) {
            return (v[0]->rect.x < v[1]->rect.x) == (doll == 0) ? v[0] : v[1];
        };
        return Look{pick(arms)->angle, pick(bodies)->rect.height, pick(bodies)->color.g};
    };

    for (; frame < 12; ++frame)
        driver.Step();
    test::AllocationCounter::Begin();
    hurt.Flinch();
    EXPECT_TRUE(hurt.flinching());
    for (; frame < 15; ++frame) // 0.05 s: the flinch at its height
        driver.Step();
    EXPECT_EQ(test::AllocationCounter::End(), 0) << test::AllocationCounter::FirstCallPath();
    Look during = look(0), plain = look(1);
    EXPECT_NEAR(during.armTurn - plain.armTurn, 20, 0.5f);
    EXPECT_NEAR(during.bodyHeight, plain.bodyHeight * 0.5f, 1.f);
    EXPECT_LT(during.green, plain.green - 0.3f); // flashed red
    // The clip underneath runs on: same track time as the doll never hit.
    EXPECT_EQ(hurt.state().GetCurrent(0)->trackTime, units[1]->state().GetCurrent(0)->trackTime);

    // A new hit restarts the flinch; 0.2 s after the last one it is over and
    // the doll looks exactly as the one never hit.
    hurt.Flinch();
    for (; frame < 28; ++frame)
        driver.Step();
    EXPECT_FALSE(hurt.flinching());
    Look after = look(0);
    plain = look(1);
    EXPECT_FLOAT_EQ(after.armTurn, plain.armTurn);
    EXPECT_FLOAT_EQ(after.bodyHeight, plain.bodyHeight);
    EXPECT_FLOAT_EQ(after.green, plain.green);

    // Hits all through the strike move no event by a frame.
    for (; frame < 120; ++frame) {
        if (frame % 7 == 0)
            hurt.Flinch();
        driver.Step();
    }
    EXPECT_GE(blows[1].size(), 3u);
    EXPECT_EQ(blows[0], blows[1]);

    // Switched off mid-flinch (a pooled unit put away), it comes back without one.
    hurt.Flinch();
    hurt.gameObject()->SetActive(false);
    hurt.gameObject()->SetActive(true);
    EXPECT_FALSE(hurt.flinching());

    // A part's own flinch (a part that is a unit of its own) turns and flashes
    // that part only; a clip the skeleton lacks starts none.
    hurt.FlinchPart("hurt_nose");
    EXPECT_FALSE(hurt.flinching());
    for (const int until = frame + 3; frame < until; ++frame) // both dolls back in step
        driver.Step();
    hurt.FlinchPart("hurt_arm");
    ASSERT_EQ(hurt.hurtClip(), data->FindClip("hurt_arm"));
    for (const int until = frame + 3; frame < until; ++frame)
        driver.Step();
    during = look(0);
    plain = look(1);
    EXPECT_NEAR(during.armTurn - plain.armTurn, 20, 0.5f);
    EXPECT_FLOAT_EQ(during.bodyHeight, plain.bodyHeight);
    EXPECT_FLOAT_EQ(during.green, plain.green); // the body keeps its colour
    auto armGreen = [](int doll) {
        std::vector<const SpriteDraw*> arms = Graphics::frame().SpritesNamed("Doll_arm");
        return ((arms[0]->rect.x < arms[1]->rect.x) == (doll == 0) ? arms[0] : arms[1])->color.g;
    };
    EXPECT_LT(armGreen(0), armGreen(1) - 0.3f);
    // The whole figure's flinch after it is the "hurt" clip again.
    hurt.Flinch();
    EXPECT_EQ(hurt.hurtClip(), data->FindClip("hurt"));
}

TEST(SkeletonRig, FaultyRigsAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"parts": [{"name": "a", "parent": "b"}], "clips": []})", "part \"a\": no parent part \"b\""},
        {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}], "clips": []})",
         "its parents form a cycle"},
        {R"({"parts": [{"name": "a", "parent": "a"}], "clips": []})", "its own parent"},
        {R"({"parts": [{"name": "a"}, {"name": "a"}], "clips": []})", "part \"a\" is defined twice"},
        {R"({"parts": [{"name": "a", "size": [-1, 1]}], "clips": []})", "must not be negative"},
        {R"({"parts": [{"name": "a", "pivt": [0, 0]}], "clips": []})", "unknown key \"pivt\""},
        {R"({"parts": [{"name": "a"}], "clips": [{"name": "walk", "duration": 1, "parts": {"b": [{"time": 0}]}}]})",
         "clip \"walk\": no part \"b\""},
        {R"({"parts": [{"name": "a"}], "clips": [{"name": "walk", "duration": 1, "parts": {"a": [{"time": 1.5}]}}]})",
         "clip \"walk\": part \"a\": a key lies outside the clip"},
        {R"({"parts": [{"name": "a"}], "clips": [{"name": "walk", "duration": 1, "parts": {"a": []}}]})",
         "at least one"},
        {R"({"parts": [{"name": "a"}], "clips": [{"name": "walk", "duration": 1,
              "parts": {"a": [{"time": 0, "ease": "bouncy"}]}}]})",
         "\"ease\" is"},
        {R"({"parts": [{"name": "a"}], "clips": [{"name": "walk", "duration": 1,
              "parts": {"a": [{"time": 0, "rotate": "left"}]}}]})",
         "finite number"},
        {R"({"parts": [{"name": "a"}], "skins": [{"name": "s", "parts": {"b": "x"}}], "clips": []})",
         "skin \"s\": no part \"b\""},
        {R"({"clips": [{"name": "walk", "duration": 1, "parts": {"a": [{"time": 0}]}}]})", "no part \"a\""},
        {R"({"parts": [{"name": "a"}], "looks": {"x": {"b": "y"}}, "clips": []})", "look \"x\": no part \"b\""},
        {R"({"parts": [{"name": "a"}], "looks": {"x": {"a": 3}}, "clips": []})",
         "look \"x\": part \"a\" needs a sprite name"},
        {R"({"parts": [{"name": "a"}], "looks": ["x"], "clips": []})", "\"looks\" maps drawn poses"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    nlohmann::json crowd = {{"clips", nlohmann::json::array()}, {"parts", nlohmann::json::array()}};
    for (size_t i = 0; i <= SkeletonData::kMaxParts; ++i)
        crowd["parts"].push_back({{"name", "p" + std::to_string(i)}});
    const std::string crowdText = crowd.dump();
    all.push_back({crowdText.c_str(), "at most 32 parts"});
    for (const Case& c : all) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(c.json), "skeletons/X", &error), nullptr);
        EXPECT_NE(error.find("skeletons/X"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace lw
