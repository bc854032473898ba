// Summoned and walking units coming and going once warm: golems with their
// orc golems walking to a point and fighting, a farmer landing and fighting
// out its life, skeletons rising and crumbling, roots growing and
// withering, all against a standing crowd; a second round of the same lives
// allocates nothing.

#include "allies/Character_Apear.h"
#include "allies/units/SkeletonSoldier.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IMovement.h"
#include "data/TowerDatabase.h"

#include "allies/UnitTestSupport.h"
#include "support/AllocationCounter.h"

#include <map>
#include <string>
#include <string_view>

namespace lw::test {
namespace {

class UnitAllocationTest : public UnitTest {
protected:
    // One round of lives: every unit brought in, fighting for 25 s and gone
    // (the golems and roots knocked down and despawned by their deaths).
    void Round() {
        GameObject* fire = Pooled("Golem_fire", {-3, 0, 0});
        GameObject* ice = Pooled("Golem_ice", {-3, 2, 2});
        Spawn(fire);
        Spawn(ice);
        fire->GetComponent<IMovement>()->SetDestination({-1, 0, 0}, nullptr, 1);
        ice->GetComponent<IMovement>()->SetDestination({-1, 2, 2}, nullptr, 1);
        GameObject* farmer = Pooled("Farmer_omen_clara", {1, 1, 1});
        farmer->GetComponent<Character_Apear>()->Init();
        GameObject* skeleton = Pooled("SkeletonSoldier", {1, -1, -1});
        skeleton->GetComponent<SkeletonSoldier>()->Apear();
        GameObject* roots = Pooled("Roots", {0, 0.5f, 0.5f});
        Spawn(roots);
        driver.AdvanceSeconds(25);
        for (GameObject* golem : {fire, ice})
            golem->GetComponent<Base_Healthy>()->KnockedDown();
        driver.AdvanceSeconds(10);
    }

    GameObject* Pooled(const char* name, Vector3 at) {
        auto it = m_sources.find(std::string_view(name));
        if (it == m_sources.end()) {
            GameObject* made = Unit(name);
            made->SetActive(false);
            it = m_sources.emplace(name, made).first;
        }
        return PoolingManager::GetObjectPooled(it->second, at);
    }
    static void Spawn(GameObject* unit) { unit->GetComponent<ObjectInit>()->Init(); }

private:
    std::map<std::string, GameObject*, std::less<>> m_sources;
};

TEST_F(UnitAllocationTest, UnitsComingAndGoingAllocateNothingOnceWarm) {
    EventLog::SetCapture(false);
    ResourcesData::GetTowerDatabase(TowerID::golem)->SetSkillLevel(4);
    std::vector<GameObject*> foes;
    for (int i = 0; i < 12; ++i)
        foes.push_back(Foe({-2 + 0.4f * float(i % 6), float(i / 6) * 1.5f - 0.5f, 0}));
    Round();
    Round();

    AllocationCounter::Begin();
    Round();
    const long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    float taken = 0;
    for (GameObject* f : foes) {
        auto* h = f->GetComponent<Base_Healthy>();
        taken += h->maxHp() - h->currentHp();
    }
    EXPECT_GT(taken, 0) << "the units fought";
}

} // namespace
} // namespace lw::test
