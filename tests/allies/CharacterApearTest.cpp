#include "battle/CombatTestSupport.h"

#include "allies/Character_Apear.h"
#include "platform/Assets.h"
#include "platform/anim/SkeletonData.h"

namespace lw::test {
namespace {

class CharacterApearTest : public CombatTest {
protected:
    ~CharacterApearTest() override { Assets::SetRoot(""); }
};

// A character comes to life when its appear clip has played; one that has
// no skeleton, or a skeleton without that clip, comes to life at once
// instead of waiting for ever.
TEST_F(CharacterApearTest, ItComesToLifeAfterItsAppearClipOrAtOnceWithoutOne) {
    Assets::SetRoot(Assets::BuiltInRoot());
    struct Case {
        const char* what;
        bool skeleton;
        const char* clip;
        bool atOnce;
    };
    for (Case c : {Case{"no skeleton", false, "broken", true}, Case{"no such clip", true, "rise", true},
                   Case{"the clip", true, "broken", false}}) {
        SCOPED_TRACE(c.what);
        GameObject* unit = MakeUnit({.name = "unit", .layer = kAllyLayer, .withAnimation = c.skeleton});
        if (c.skeleton)
            unit->GetComponent<SkeletonAnimation>()->SetSkeletonData(SkeletonData::Load("SecretBox"));
        auto* apear = unit->AddComponent<Character_Apear>();
        apear->stateApear = c.clip;
        driver.Step();
        int called = 0;
        apear->Init([&called] { ++called; });
        EXPECT_EQ(unit->GetComponent<ObjectInit>()->activate, c.atOnce);
        EXPECT_EQ(called, c.atOnce ? 1 : 0);
        driver.AdvanceSeconds(1);
        EXPECT_TRUE(unit->GetComponent<ObjectInit>()->activate) << "alive after the clip";
        EXPECT_EQ(called, 1) << "called once";
        EXPECT_FALSE(apear->appearing());
        Destroy(unit);
    }
}

} // namespace
} // namespace lw::test
