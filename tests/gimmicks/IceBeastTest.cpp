/*
 * Checks the ice beast: an ally near its check point charges it over 20 s, a full charge starts an
 * attack whose event drops the icicle rain, and a tip shows at the start and on a tap. Beast
 * returns the component before its first frame, so the order of placing units and stepping decides
 * what it finds first. Units are placed relative to checkPoint(), and target, progress() and
 * rains() tell how far the charge has come. One test calls Rain directly and so skips the charge.
 */
#include "gimmicks/GimmickTestSupport.h"

#include "gimmicks/IceBeast.h"
#include "platform/Random.h"
#include "shell/GameScenes.h"
#include "shell/InfoPopup.h"
#include "shell/PopupManager.h"
#include "towers/projectiles/Icicle.h"

#include <set>
#include <utility>

namespace lw::test {
namespace {

class IceBeastTest : public GimmickTest {
protected:
    // The beast, not yet started: allies put beside it now are there at its first look.
    IceBeast* Beast() { return Gimmick<IceBeast>("IceBeast_map", At(4, 2)); }
    static void Put(GameObject* unit, Vector3 at) { unit->transform().SetPosition(at); }
    // Where an ally stands inside the beast's reach.
    static Vector3 Near(const IceBeast* beast, float dx = 0) { return beast->checkPoint() + Vector3{dx, 0, 0}; }
    // Five units along x is beyond the reach, so an ally moved here no longer charges.
    static Vector3 Away(const IceBeast* beast) { return beast->checkPoint() + Vector3{5, 0, 0}; }
};

// The charge runs over 20 s of one ally's presence; any break in it (the
// ally steps out, dies, or the first of two leaves) starts it from zero.
TEST_F(IceBeastTest, TheChargeNeedsTwentyUnbrokenSecondsOfOneAlly) {
    enum class Break { none, stepsOut, dies, firstOfTwoLeaves };
    struct Case {
        const char* what;
        Break at19;
    };
    // The cases share one scene, so each has to clear its units and sounds before the next one
    // starts.
    for (Case c :
         {Case{"stays", Break::none}, Case{"steps out at 19 s", Break::stepsOut}, Case{"dies at 19 s", Break::dies},
          Case{"the first of two leaves at 19 s", Break::firstOfTwoLeaves}}) {
        SCOPED_TRACE(c.what);
        IceBeast* beast = Beast();
        ASSERT_NE(beast, nullptr);
        GameObject* first = Ally("first", Near(beast));
        // The second ally is in reach from the first look too, so the target changes only because
        // the first one leaves. In the other cases the pointer stays null.
        GameObject* second = c.at19 == Break::firstOfTwoLeaves ? Ally("second", Near(beast, 0.5f)) : nullptr;
        driver.Step();
        EXPECT_EQ(beast->target.Get(), first) << "the first found charges";
        driver.AdvanceSeconds(19);
        // 19 of 20 s is 0.95; the tolerance of 0.01 stands for 0.2 s of charge.
        EXPECT_NEAR(beast->progress(), 19.0f / 20.0f, 0.01f);
        EXPECT_EQ(sound.Count("icebeast_attack"), 0);
        switch (c.at19) {
        case Break::none:
            break;
        case Break::stepsOut:
            Put(first, Away(beast));
            break;
        case Break::dies:
            // The ally stays on its spot with no health left, so the charge must end although
            // nothing has moved.
            first->GetComponent<Base_Healthy>()->hp = 0;
            break;
        case Break::firstOfTwoLeaves:
            Put(first, Away(beast));
            break;
        }
        // An unbroken charge is now at 20.8 s: full, with 0.8 s for the attack to reach its event.
        // In the two-ally case the second has charged for at most 1.8 s, about 0.09, which is
        // under the 0.15 allowed below.
        driver.AdvanceSeconds(1.8);
        if (c.at19 == Break::none) {

            EXPECT_EQ(beast->rains(), 1) << "full at 20 s, the rain on the attack's event";
            EXPECT_FLOAT_EQ(beast->progress(), 0) << "the next charge starts from zero";
        } else {
            EXPECT_EQ(beast->rains(), 0);
            EXPECT_LT(beast->progress(), 0.15f) << "the charge was lost";
            if (c.at19 == Break::stepsOut)
                Put(first, Near(beast));
            if (c.at19 == Break::dies)
                first->GetComponent<Base_Healthy>()->hp = 1000;
            if (c.at19 == Break::firstOfTwoLeaves) {
                EXPECT_EQ(beast->target.Get(), second) << "the other one charges now";
            }
            // The second ally has now charged for about 19.3 s and a returned one for 17.5 s, so
            // neither is full. Another 3.5 s bring them to about 22.8 s and 21 s, enough for one
            // attack and its rain but not for a second charge.
            driver.AdvanceSeconds(17.5);
            EXPECT_EQ(beast->rains(), 0) << "back in, it needs the full 20 s again";
            EXPECT_EQ(sound.Count("icebeast_attack"), 0);
            driver.AdvanceSeconds(3.5);
            EXPECT_EQ(beast->rains(), 1);
        }
        EXPECT_GE(sound.Count("icebeast_attack"), 1);
        EXPECT_EQ(sound.Count("icicle_rain"), 1);
        sound.sounds.clear();
        // The second ally is null in three of the four cases.
        for (GameObject* o : {first, second, beast->gameObject()})
            if (o)
                Destroy(o);
        // Icicles fall within 2 s of the rain, so this wait has them down before the next case
        // places its units.
        driver.AdvanceSeconds(5);
    }
}

TEST_F(IceBeastTest, NoAllyInReachNeverCharges) {
    IceBeast* beast = Beast();
    ASSERT_NE(beast, nullptr);
    driver.Step();
    GameObject* far = Ally("far", Away(beast));
    // An enemy stands right on the check point: being in reach is not enough, the unit has to be
    // an ally.
    Spawn({.name = "enemy", .position = Near(beast), .maxHp = 1000, .boxWidth = 0.4f});
    // Longer than a full charge of 20 s, so a charge by either unit would have ended in rain.
    driver.AdvanceSeconds(25);
    EXPECT_EQ(beast->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(beast->progress(), 0);
    EXPECT_EQ(beast->rains(), 0);
    EXPECT_TRUE(far->activeSelf());
}

// The rain: 70 icicles, one in each cell of the 10 x 7 grid around its
// points (x from -10.5 to 8.5, y from -7.5 to 5.5), every one falling
// within 2 s, 30000 to what it lands on.
TEST_F(IceBeastTest, TheRainIsSeventyIciclesOverTheGridFallingWithinTwoSeconds) {
    IceBeast* beast = Beast();
    ASSERT_NE(beast, nullptr);
    driver.Step();
    // Enough health to survive exactly one icicle: 50000 less 30000 leaves 20000, while a second
    // hit would use up the rest.
    GameObject* victim = Spawn({.name = "victim", .position = At(0, -1), .maxHp = 50000, .boxWidth = 0.3f});
    GameObject* friendly = Ally("friend", At(2, 1), 50000);
    beast->Rain();
    std::vector<GameObject*> icicles = Copies("Icicle_map");
    ASSERT_EQ(icicles.size(), 70u);
    std::set<std::pair<int, int>> cells;
    for (GameObject* o : icicles) {
        const Vector3 p = o->transform().position();
        EXPECT_GE(p.x, -10.5f);
        EXPECT_LE(p.x, 8.5f);
        EXPECT_GE(p.z, -7.5f);
        EXPECT_LE(p.z, 5.5f);
        EXPECT_FLOAT_EQ(p.y, Icicle::kHangHeight) << "each hangs until its delay is over";
        EXPECT_EQ(o->GetComponent<Icicle>()->layerOpponent, kEnemyMask);
        // Numbers the 2 x 2 cells from zero. For x, -10.5 gives 0.5 / 2, cell 0, and 8.5 gives
        // 19.5 / 2, cell 9; for z, -7.5 gives cell 0 and 5.5 gives 13.5 / 2, cell 6. The set drops
        // duplicates, so a size of 70 means that no cell holds two icicles.
        cells.insert({int((p.x + 11) / 2), int((p.z + 8) / 2)});
    }
    EXPECT_EQ(cells.size(), 70u) << "one icicle per cell";
    // Just past the longest delay of 2 s. The last icicles have only left their height here; the
    // next 1.5 s let them land before health is read.
    driver.AdvanceSeconds(2.05);
    for (GameObject* o : icicles)
        EXPECT_LT(o->transform().position().y, Icicle::kHangHeight) << "every one falls within 2 s";
    driver.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(Hp(victim), 20000) << "one icicle of 30000";
    EXPECT_FLOAT_EQ(Hp(friendly), 50000) << "the rain spares the allies";
    EXPECT_EQ(sound.Count("icicle_rain"), 1);
}

// The tip shows over the beast 2.5 s after it starts and again on a tap,
// and goes by itself 5 s later.
TEST_F(IceBeastTest, TheTipShowsAtTheStartAndOnATapAndGoesByItself) {
    // The component types are registered before the popups template that is built from them is
    // instantiated.
    RegisterGameSceneComponents();
    GameObject* popups = Templates::Instantiate("shell/Popups");
    ASSERT_NE(popups, nullptr);
    IceBeast* beast = Beast();
    ASSERT_NE(beast, nullptr);
    driver.Step();
    GameObject* tip = PopupManager::FindPopup("IceBeastInfoPopup");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->activeSelf());
    driver.AdvanceSeconds(IceBeast::kTipDelay + 0.1);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_FALSE(tip->GetComponent<InfoPopup>()->describeText.Get()->text.empty());
    // The tip came up at 2.5 s and the test stands at 2.6 s, so another 5 s ends at 7.6 s, just
    // after the tip's time is up at 7.5 s.
    driver.AdvanceSeconds(IceBeast::kTipTime);
    EXPECT_FALSE(tip->activeSelf()) << "gone by itself";
    PointerEventData tap;
    // The click handler is called directly and shows the tip within the call, with no frame in
    // between.
    beast->OnPointerClick(tap);
    EXPECT_TRUE(tip->activeSelf()) << "a tap shows it again";
    driver.AdvanceSeconds(IceBeast::kTipTime + 0.1);
    EXPECT_FALSE(tip->activeSelf());
}

} // namespace
} // namespace lw::test
