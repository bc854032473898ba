/*
 * Checks the life of pooled copies: PoolingManager hands out a copy of a template, the copy's
 * ObjectPooled puts it back into a waiting list when it is switched off, and the next request
 * takes it from there before a new one is made. The fixture supplies two templates, and
 * MakeManager builds the manager that the static GetObjectPooled forms rely on. Later tests use
 * PoolList and the plain row list of PoolingObject directly, without a manager. Much is judged by
 * CountMade, CountWaiting and CountActive, so the order in which copies are switched off matters.
 */
#include "ShellTestSupport.h"

#include "platform/Templates.h"
#include "shell/ObjectPooled.h"
#include "shell/PoolingManager.h"
#include "shell/PoolingObject.h"
#include "support/AllocationCounter.h"

namespace lw {
namespace {

// Carries a label that shows which template a copy came from, even when two templates share a
// name.
class PoolMarker final : public Component {
public:
    std::string label;
    static void Reflect(Fields<PoolMarker>& f) { f.Field("label", &PoolMarker::label); }
};

class PoolingTest : public ShellTest {
protected:
    // The templates hang under an inactive parent, so they aren't active in the scene, while their
    // own switch stays on. A copy made at the scene root is therefore active at once.
    PoolingTest() {
        ComponentRegistry::Register<PoolMarker>("PoolMarker");
        templates = CreateObject("Templates", nullptr, false);
        hit = Template("Hit", "spark");
        gold = Template("GoldPop", "coin");
    }

    GameObject* Template(const std::string& name, const std::string& label) {
        GameObject* o = CreateObject(name, templates);
        o->AddComponent<PoolMarker>()->label = label;
        // A position away from the origin lets a test see that a copy made without a placement
        // keeps its template's.
        o->transform().SetLocalPosition({5, 6, 7});
        return o;
    }

    // A manager whose sources are registered when it wakes, as a scene's would be.
    PoolingManager* MakeManager(std::vector<GameObject*> sources) {
        // Kept inactive until the sources are filled in, since they are registered on waking; a
        // source added after that would miss the registration.
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* m = o->AddComponent<PoolingManager>();
        for (GameObject* s : sources)
            m->sources.push_back(ObjectHandle(s));
        o->SetActive(true);
        return m;
    }

    GameObject* templates = nullptr;
    GameObject* hit = nullptr;
    GameObject* gold = nullptr;
};

TEST_F(PoolingTest, ReusesCopiesFirstSwitchedOffFirst) {
    PoolingManager* pool = MakeManager({hit});
    GameObject* a = PoolingManager::GetObjectPooled(hit);
    GameObject* b = PoolingManager::GetObjectPooled(hit);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeInHierarchy() && b->activeInHierarchy());
    EXPECT_EQ(a->parent(), nullptr) << "copies are made at the scene root";
    EXPECT_EQ(a->transform().position(), hit->transform().position());
    EXPECT_EQ(a->GetComponent<PoolMarker>()->label, "spark");
    EXPECT_EQ(pool->CountActive(hit), 2u);

    // The copies go back in the order b, a, so the list must give b first. Once both are out again
    // the list is empty, and the third request raises the made count from 2 to 3.
    b->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(pool->CountActive(hit), 0u);
    EXPECT_EQ(pool->CountWaiting(hit), 2u);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit), b);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit), a);
    EXPECT_EQ(pool->CountMade(hit), 2u);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit)->name, "Hit");
    EXPECT_EQ(pool->CountMade(hit), 3u);
}

TEST_F(PoolingTest, ACopyIsNeverInItsListTwice) {
    PoolingManager* pool = MakeManager({hit});
    GameObject* a = PoolingManager::GetObjectPooled(hit);
    a->SetActive(false);
    // The copy already went back when it was switched off, so this direct return must add nothing.
    a->GetComponent<ObjectPooled>()->PoolObject();
    // Switched on by hand, not through the pool, the copy is still in its list. Switching it off
    // again must not add a second entry, or two callers would later be given the same object.
    a->SetActive(true);
    a->SetActive(false);
    EXPECT_EQ(pool->CountWaiting(hit), 1u);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit), a);
    EXPECT_NE(PoolingManager::GetObjectPooled(hit), a);
}

TEST_F(PoolingTest, PlacementOfTheHandOutForms) {
    MakeManager({hit});
    GameObject* unit = CreateObject("Unit");
    // The unit is moved and scaled so that local and world placement give different numbers.
    unit->transform().SetLocalPosition({10, 0, 0});
    unit->transform().SetLocalScale({2, 2, 2});

    GameObject* atPoint = PoolingManager::GetObjectPooled(hit, Vector3{1, 2, 3});
    EXPECT_EQ(atPoint->transform().position(), (Vector3{1, 2, 3})) << "all three coordinates as passed";

    GameObject* child = PoolingManager::GetObjectPooled(hit, unit);
    EXPECT_EQ(child->parent(), unit);
    EXPECT_EQ(child->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(child->transform().localScale(), Vector3::One());

    // The offset is local to the unit: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    GameObject* offset = PoolingManager::GetObjectPooled("Hit", unit, Vector3{1, 1, 0});
    EXPECT_EQ(offset->parent(), unit);
    EXPECT_EQ(offset->transform().position(), (Vector3{12, 2, 0}));

    // Scale is 1 again on every hand-out.
    offset->transform().SetLocalScale({3, 3, 3});
    // Only this copy waits, as the other two are still out, so the next request must return it.
    offset->SetActive(false);
    GameObject* again = PoolingManager::GetObjectPooled("Hit", Vector3{0, 0, 0});
    EXPECT_EQ(again, offset);
    EXPECT_EQ(again->transform().localScale(), Vector3::One());
}

TEST_F(PoolingTest, ACopyReturnedUnderAUnitStaysThere) {
    PoolingManager* pool = MakeManager({hit});
    GameObject* unit = CreateObject("Unit");
    GameObject* effect = PoolingManager::GetObjectPooled(hit, unit);
    // Only the parent is switched off here. The copy must clear its own switch too, or it would
    // come back on with the unit while waiting in the list.
    unit->SetActive(false);
    EXPECT_FALSE(effect->activeSelf()) << "switched off through its parent, it switches itself off";
    EXPECT_EQ(pool->CountWaiting(hit), 1u);

    // A reused copy isn't moved to the scene root. Its own switch is on, but it stays unseen while
    // the unit is off, and the position asked for is still met in world coordinates.
    GameObject* reused = PoolingManager::GetObjectPooled(hit, Vector3{4, 4, 4});
    EXPECT_EQ(reused, effect);
    EXPECT_EQ(reused->parent(), unit);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_FALSE(reused->activeInHierarchy());
    EXPECT_EQ(reused->transform().position(), (Vector3{4, 4, 4}));
}

TEST_F(PoolingTest, AnyTemplateIsPooledByObject) {
    PoolingManager* pool = MakeManager({hit});
    // Loose isn't among the manager's sources and has no ObjectPooled. The object form needs
    // neither: the copy gets the component, and its list is kept apart from that of hit.
    GameObject* loose = CreateObject("Loose");
    GameObject* a = PoolingManager::GetObjectPooled(loose);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetComponent<ObjectPooled>(), nullptr);
    a->SetActive(false);
    EXPECT_EQ(PoolingManager::GetObjectPooled(loose), a);
    EXPECT_EQ(pool->CountMade(hit), 0u);
}

TEST_F(PoolingTest, NamesAreRegisteredInOrderAndTheFirstOfATwinWins) {
    // Same name as hit but another label, so the label tells which of the two a lookup by name
    // used.
    GameObject* twin = Template("Hit", "twin");
    PoolingManager* pool = MakeManager({hit, twin, gold});
    EXPECT_TRUE(Logged("two pool sources are named Hit"));
    EXPECT_EQ(pool->FindSource("Hit"), hit);
    EXPECT_EQ(pool->FindSource("GoldPop"), gold) << "registration goes on after a twin";
    EXPECT_EQ(PoolingManager::GetObjectPooled("Hit")->GetComponent<PoolMarker>()->label, "spark");
    EXPECT_EQ(PoolingManager::GetObjectPooled("GoldPop", Vector3{1, 1, 1})->GetComponent<PoolMarker>()->label, "coin");

    // Drops the message about the twin, so the first entry checked below comes from the failed
    // lookups.
    logged.clear();
    GameObject* unit = CreateObject("Unit");
    EXPECT_EQ(PoolingManager::GetObjectPooled("Nope"), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Nope", Vector3{1, 1, 1}), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Nope", unit), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Nope", unit, Vector3{}), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "Nope");
}

TEST_F(PoolingTest, WithoutAManagerEveryFormGivesNothing) {
    GameObject* unit = CreateObject("Unit");
    EXPECT_EQ(PoolingManager::Instance(), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit, Vector3{}), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit, unit), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit, unit, Vector3{}), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Hit"), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Hit", unit), nullptr);

    PoolingManager* pool = MakeManager({hit});
    EXPECT_EQ(PoolingManager::Instance(), pool);
    // No step follows: the manager must be gone for callers as soon as Destroy is called, not at
    // the end of the frame.
    Destroy(pool->gameObject());
    EXPECT_EQ(PoolingManager::Instance(), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Hit"), nullptr);
}

TEST_F(PoolingTest, ACopyDestroyedWhileWaitingIsNeverHandedOut) {
    PoolingManager* pool = MakeManager({hit});
    GameObject* unit = CreateObject("Unit");
    // A handle, not a bare pointer, because the object is destroyed below and the handle can still
    // be asked whether it lives.
    ObjectHandle doomed(PoolingManager::GetObjectPooled(hit, unit));
    GameObject* kept = PoolingManager::GetObjectPooled(hit);
    // Switching the unit off first puts the doomed copy at the head of the list, ahead of kept, so
    // the next request has to get past it.
    unit->SetActive(false);
    kept->SetActive(false);
    Destroy(unit);
    driver.Step();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(pool->CountWaiting(hit), 1u);
    EXPECT_EQ(PoolingManager::GetObjectPooled(hit), kept);
    GameObject* fresh = PoolingManager::GetObjectPooled(hit);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    // Three copies were made in all, but the destroyed one no longer counts, which leaves kept and
    // fresh.
    EXPECT_EQ(pool->CountMade(hit), 2u);
}

TEST_F(PoolingTest, ThePoolNeverDestroysAndGrowsOnlyOnDemand) {
    PoolingManager* pool = MakeManager({hit});
    // Taken after the manager is made, so the difference at the end is the pool's copies alone.
    size_t before = driver.engine().ObjectCount();
    // Two copies are out at a time, so 20 rounds make 40 requests but need only 2 objects. The
    // steps give any delayed destruction a chance to show in the count.
    for (int round = 0; round < 20; ++round) {
        GameObject* a = PoolingManager::GetObjectPooled(hit);
        GameObject* b = PoolingManager::GetObjectPooled(hit);
        driver.Step();
        a->SetActive(false);
        b->SetActive(false);
        driver.Step();
    }
    EXPECT_EQ(pool->CountMade(hit), 2u);
    EXPECT_EQ(driver.engine().ObjectCount(), before + 2);
}

TEST_F(PoolingTest, CopiesThatAreNotReturnedStillSwitchThemselvesOff) {
    // Set on the template before the first copy is made, so that the copy takes the setting over.
    hit->AddComponent<ObjectPooled>()->poolObjectOnDisable = false;
    PoolingManager* pool = MakeManager({hit});
    GameObject* unit = CreateObject("Unit");
    GameObject* a = PoolingManager::GetObjectPooled(hit, unit);
    EXPECT_FALSE(a->GetComponent<ObjectPooled>()->poolObjectOnDisable) << "the template's setting is copied";
    // The copy still switches itself off with its parent but doesn't enter the waiting list, so
    // the next request has to make a new one.
    unit->SetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->CountWaiting(hit), 0u);
    EXPECT_NE(PoolingManager::GetObjectPooled(hit), a);
}

TEST_F(PoolingTest, AnObjectWithoutAListOnlySwitchesOff) {
    GameObject* parked = CreateObject("Parked");
    auto* pooled = parked->AddComponent<ObjectPooled>();
    // With no list set, returning the object must do no harm and leaves it nowhere to be found
    // again.
    pooled->PoolObject();
    parked->SetActive(false);
    EXPECT_FALSE(parked->activeSelf());

    auto list = std::make_shared<PoolList>();
    pooled->SetPool(list);
    // The object is already off, so no switching off puts it in the list; the direct call must do
    // so by itself.
    pooled->PoolObject();
    EXPECT_EQ(list->size(), 1u);
    // The list isn't empty, so the waiting object is taken and switched on, and hit isn't copied.
    EXPECT_EQ(PoolingObject::GetFromPool(list, hit), parked);
    EXPECT_TRUE(parked->activeSelf());
}

// Copies taken and put back in turn, past the list's first room, keep their
// order, and neither taking nor putting back allocates once they are made.
TEST_F(PoolingTest, AWaitingListKeepsItsOrderAndAllocatesNothingOnceItsCopiesAreMade) {
    PoolingManager* pool = MakeManager({hit});
    // More than twice the list's first room, so it has to grow while the copies are returned.
    const size_t copies = PoolList::kInitialRoom * 2 + 3;
    std::vector<GameObject*> made;
    for (size_t i = 0; i < copies; ++i)
        made.push_back(PoolingManager::GetObjectPooled(hit));
    for (GameObject* o : made)
        o->SetActive(false);
    ASSERT_EQ(pool->CountWaiting(hit), copies);
    // Counting starts only after every copy is made and has waited once, so making copies and
    // growing the list are already done.
    lw::test::AllocationCounter::Begin();
    bool inOrder = true;
    for (int round = 0; round < 5; ++round) {
        // Each handed out and straight back, round after round: the ring wraps.
        for (size_t i = 0; i < copies; ++i) {
            GameObject* a = PoolingManager::GetObjectPooled(hit);
            // Gathered in a flag and checked after counting ends, so no assertion runs in the
            // counted stretch. Taking made[i] from the front and putting it at the back turns the
            // list by one place, so after a full pass made[0] is in front again.
            inOrder = inOrder && a == made[i];
            a->SetActive(false);
            a->GetComponent<ObjectPooled>()->PoolObject(); // a copy is never in its list twice
        }
    }
    EXPECT_EQ(lw::test::AllocationCounter::End(), 0);
    EXPECT_TRUE(inOrder) << "first in, first out";
    EXPECT_EQ(pool->CountWaiting(hit), copies);
    EXPECT_EQ(pool->CountMade(hit), copies);
}

TEST_F(PoolingTest, PlainListPoolReusesTheEarliestSwitchedOffRow) {
    std::vector<ObjectHandle> rows;
    // Here the caller owns the list and a row counts as free when it is switched off. The empty
    // list gives nothing to reuse, so the row is made and added; the second call finds r0 in use
    // and adds r1.
    GameObject* r0 = PoolingObject::LookUpFromPool(rows, gold);
    GameObject* r1 = PoolingObject::LookUpFromPool(rows, gold);
    EXPECT_NE(r0, r1);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE(r0->activeSelf() && r1->activeSelf());
    EXPECT_EQ(r0->GetComponent<ObjectPooled>(), nullptr) << "plain rows carry no pool component";

    // The free row nearest the front wins, whatever the order of switching off. With r0 and r1
    // taken again, the third call finds none free and the list grows to 3.
    for (const ObjectHandle& h : rows)
        h->SetActive(false);
    EXPECT_EQ(PoolingObject::LookUpFromPool(rows, gold), r0);
    EXPECT_EQ(PoolingObject::LookUpFromPool(rows, gold), r1);
    GameObject* r2 = PoolingObject::LookUpFromPool(rows, gold);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(r2->activeSelf());

    r1->SetActive(false);
    // Destroyed without a step, r0 must already be passed over. The lookup drops it and gives r1,
    // which leaves r1 and r2 in the list.
    Destroy(r0);
    EXPECT_EQ(PoolingObject::LookUpFromPool(rows, gold), r1);
    EXPECT_EQ(rows.size(), 2u) << "destroyed rows leave the list";
}

TEST_F(PoolingTest, SceneUnloadEndsThePool) {
    MakeManager({hit});
    GameObject* a = PoolingManager::GetObjectPooled(hit);
    ObjectHandle handle(a);
    // The copy stands at the scene root, not under the manager, so the unload has to reach both on
    // its own.
    driver.engine().UnloadSceneObjects();
    EXPECT_FALSE(handle);
    EXPECT_EQ(PoolingManager::Instance(), nullptr);
}

} // namespace
} // namespace lw
