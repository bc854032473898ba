/*
 * Checks the dynamite boxes and the spawner that sends them down a road: how many are out at once,
 * that a box gives one blast per life, and that touching boxes hold each other still. Spawner
 * builds a road, a Path and a running DynamiteSpawner, while Box takes a single box from its
 * source and the test starts it with SetPath. A blast is seen through the spawner's count, the
 * box's onDestroyed callback, the enemy's health and the sound log.
 */
#include "gimmicks/GimmickTestSupport.h"

#include "battle/map/Path.h"
#include "gimmicks/DynamiteBox.h"
#include "gimmicks/DynamiteSpawner.h"

#include <vector>

namespace lw::test {
namespace {

class DynamiteTest : public GimmickTest {
protected:
    // A straight road of three lanes from (-6, 0) to (6, 0).
    DynamiteSpawner* Spawner(bool hold) {
        // The object stays inactive until the road, the path and the settings are in place, so the
        // spawner cannot start on half of them. The step after SetActive gives it its first frame.
        GameObject* o = CreateObject("Spawner", nullptr, false);
        GameObject* road = CreateObject("Road", o);
        for (float x : {-6.0f, 0.0f, 6.0f})
            CreateObject("Flag", road)->transform().SetLocalPosition(At(x, 0));
        Path* path = road->AddComponent<Path>();
        path->countLand = 3;
        path->radius = 0.3f;
        auto* spawner = o->AddComponent<DynamiteSpawner>();
        spawner->dynamiteBoxSource = "DynamiteBox_map";
        spawner->path = Handle<Path>(path);
        spawner->hold = hold;
        o->SetActive(true);
        driver.Step();
        return spawner;
    }
    // Start, midpoint and end: Road(-6, 6) gives x = -6, 0 and 6.
    static std::vector<Vector3> Road(float from, float to) { return {At(from, 0), At((from + to) / 2, 0), At(to, 0)}; }
    DynamiteBox* Box(Vector3 at) {
        GameObject* o = ProjectileSources::Spawn("DynamiteBox_map", at);
        return o ? o->GetComponent<DynamiteBox>() : nullptr;
    }
};

// The spawner never has more than three boxes out, sends the next only
// after one went, and its count follows the boxes that blew up.
TEST_F(DynamiteTest, AtMostThreeBoxesAndTheCountFollowsTheBlasts) {
    DynamiteSpawner* spawner = Spawner(true);
    ASSERT_EQ(spawner->paths.size(), 3u);
    // Three waits of the longest length plus a second, enough for three boxes however long each
    // single wait turns out.
    driver.AdvanceSeconds(3 * DynamiteSpawner::kWaitMax + 1);
    EXPECT_EQ(spawner->boxCurrent, 3);
    driver.AdvanceSeconds(2 * DynamiteSpawner::kWaitMax);
    EXPECT_EQ(spawner->boxCurrent, 3) << "no fourth while three are out";
    std::vector<GameObject*> boxes = Copies("DynamiteBox_map");
    ASSERT_EQ(boxes.size(), 3u);
    // A tap lowers the count within the call; no frame is needed.
    boxes[0]->GetComponent<DynamiteBox>()->Tap();
    EXPECT_EQ(spawner->boxCurrent, 2);
    boxes[0]->GetComponent<DynamiteBox>()->Tap();
    EXPECT_EQ(spawner->boxCurrent, 2) << "a box blows up once";
    driver.AdvanceSeconds(DynamiteSpawner::kWaitMax + 1);
    EXPECT_EQ(spawner->boxCurrent, 3) << "a new one follows";
    // The list is taken afresh, because the first box was tapped away and another has followed it.
    for (GameObject* b : Copies("DynamiteBox_map"))
        b->GetComponent<DynamiteBox>()->Tap();
    // The three blasts already use up the count, so without a floor these extra calls would take
    // it to -3.
    for (int i = 0; i < 3; ++i)
        spawner->BoxGone();
    EXPECT_EQ(spawner->boxCurrent, 0) << "never below 0";
}

// A box that blew up at the road's end (without hold) is spent: a tap in
// the 2 s before it goes back to its pool neither hurts nor counts again.
// With hold it waits at the end until tapped.
TEST_F(DynamiteTest, ABoxBlowsUpOncePerLife) {
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "hold" : "no hold");
        // The enemy stands one unit before the road's end, within reach of a blast there. One
        // blast costs it 6000: 20000 becomes 14000.
        GameObject* enemy = Spawn({.name = "enemy", .position = At(5, 0), .maxHp = 20000, .boxWidth = 0.4f});
        DynamiteBox* box = Box(At(-6, 0));
        ASSERT_NE(box, nullptr);
        int gone = 0;
        box->onDestroyed = [&gone] { ++gone; };
        box->SetPath(Road(-6, 6), hold);
        // Time for the 12 units of road plus 1 s. That extra second is shorter than the 2 s a
        // spent box stays, so the box can still be tapped below.
        driver.AdvanceSeconds(12 / DynamiteBox::kSpeed + 1);
        EXPECT_NEAR(box->transform().position().x, 6, 0.2f) << "at the road's end";
        EXPECT_EQ(box->explosive, !hold);
        EXPECT_FLOAT_EQ(Hp(enemy), hold ? 20000 : 14000);
        EXPECT_EQ(gone, hold ? 0 : 1);
        // Without hold this is a second trigger and must change nothing; with hold it is the first
        // blast. Both passes therefore end at 14000 health and one callback.
        box->Tap();
        EXPECT_FLOAT_EQ(Hp(enemy), 14000) << "one blast per life";
        EXPECT_EQ(gone, 1);
        EXPECT_EQ(sound.Count("explosive_type2"), 1);
        EXPECT_TRUE(box->rangeObj.Get()->activeSelf());
        EXPECT_FALSE(box->boxObj.Get()->activeSelf());
        driver.AdvanceSeconds(DynamiteBox::kOffTime + 0.1);
        EXPECT_FALSE(box->gameObject()->activeSelf()) << "back to its pool";
        // Both passes share one fixture, so the sounds and the enemy are cleared to let the next
        // pass count from zero.
        sound.sounds.clear();
        Destroy(enemy);
        driver.Step();
    }
}

TEST_F(DynamiteTest, TouchingBoxesStandStillUntilOneIsTappedAway) {
    DynamiteBox* behind = Box(At(-4, 0));
    // Only 0.4 apart, close enough for the two boxes to touch from the start.
    DynamiteBox* ahead = Box(At(-3.6f, 0));
    ASSERT_NE(behind, nullptr);
    ASSERT_NE(ahead, nullptr);
    behind->SetPath(Road(-4, 6), true);
    ahead->SetPath(Road(-3.6f, 6), true);
    driver.AdvanceSeconds(3);
    EXPECT_TRUE(behind->isCollision);
    EXPECT_TRUE(ahead->isCollision);
    EXPECT_NEAR(behind->transform().position().x, -4, 0.05f);
    EXPECT_NEAR(ahead->transform().position().x, -3.6f, 0.05f);
    ahead->Tap();
    // The tapped box must first go back to its pool; the further 2 s let the other one move past
    // the spot where it stood.
    driver.AdvanceSeconds(DynamiteBox::kOffTime + 0.1);
    driver.AdvanceSeconds(2);
    EXPECT_FALSE(behind->isCollision);
    EXPECT_GT(behind->transform().position().x, -3.6f) << "it crawls on once the other is gone";
}

} // namespace
} // namespace lw::test
