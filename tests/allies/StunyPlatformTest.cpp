// The platform item's platform from its shipped template in a battle with
// the real tower points: it stays where it was dropped while an enemy the
// player picked walks past and strikes it, a tower goes up on its deck, and
// its fall clears the deck.

#include "towers/TowerTestSupport.h"

#include "allies/AllyComponents.h"
#include "allies/Stuny_Attack.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IEnemyWaiting.h"
#include "battle/items/Stuny_TowerPoint.h"

#include <cmath>
#include <filesystem>

namespace lw::test {
namespace {

// An enemy that walks left along its row unless an ally holds it, and
// strikes `victim` every `period` seconds while it is within `reach` across.
class PassingFoe final : public Component, public IEnemyWaiting {
public:
    float speed = 2;
    float damage = 1000;
    float period = 0.5f;
    float reach = 1;
    ObjectHandle victim;
    int holds = 0;
    int strikes = 0;

    void AddTarget(GameObject*) override { ++holds, ++m_held; }
    void RemoveTarget(GameObject*) override { --m_held; }
    bool isWating() const override { return m_held > 0; }
    bool canBeHeld() const override { return true; }

    void Update() override {
        Vector3 p = transform().position();
        if (m_held <= 0) {
            p.x -= speed * Time::deltaTime();
            transform().SetPosition(p);
        }
        GameObject* v = victim.Get();
        if (!v || !v->activeInHierarchy() || std::fabs(v->transform().position().x - p.x) > reach)
            return;
        m_clock += Time::deltaTime();
        if (m_clock < period)
            return;
        m_clock -= period;
        ++strikes;
        if (IDamageable* d = v->GetComponent<IDamageable>())
            d->TakeDamage(this, Damager(damage));
    }

private:
    int m_held = 0;
    float m_clock = 0;
};

class StunyPlatformTest : public TowerBattleTest {
protected:
    StunyPlatformTest() {
        RegisterAllyComponents();
        ComponentRegistry::Register<PassingFoe>("PassingFoe");
        std::filesystem::path templates = std::filesystem::path(Assets::Root()) / "templates";
        std::filesystem::create_symlink(TempAssets::Real() / "templates/Stuny_platform.json",
                                        templates / "Stuny_platform.json");
        Templates::ClearCache();
    }

    // What the platform item does on a drop: the template at the point, spawned.
    GameObject* DropPlatform(Vector2 at) {
        GameObject* o = Templates::Instantiate("Stuny_platform", Vector3{at.x, at.y, at.y});
        EXPECT_NE(o, nullptr);
        if (o)
            o->GetComponent<ObjectInit>()->Init();
        return o;
    }

    PassingFoe* Foe(Vector2 at, GameObject* victim) {
        GameObject* o = Target(at);
        PassingFoe* foe = o->AddComponent<PassingFoe>();
        foe->victim = ObjectHandle(victim);
        return foe;
    }
};

TEST_F(StunyPlatformTest, ThePlatformStandsStillHoldsNobodyCarriesATowerAndItsFallClearsItsPoint) {
    Install();
    StartBattle();
    const Vector2 drop{2, 3};
    GameObject* platform = DropPlatform(drop);
    ASSERT_NE(platform, nullptr);
    // The nested tower point's links, written from its own root, resolve.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Stuny_Attack* attack = platform->GetComponent<Stuny_Attack>();
    ASSERT_NE(attack, nullptr) << "the template carries the platform's attack";
    TowerPoint* point = platform->GetComponentInChildren<TowerPoint>();
    ASSERT_NE(point, nullptr);
    Base_Healthy* health = platform->GetComponent<Base_Healthy>();

    // The player's preferred target is tried first by every attack loop, the platform's too.
    PassingFoe* foe = Foe({drop.x + 3, drop.y}, platform);
    TargetManager::Select(foe->gameObject());
    driver.AdvanceSeconds(0.5);
    EXPECT_EQ(point->state(), TowerState::free);
    Tower* tower = point->Build(Db(TowerID::archer));
    ASSERT_NE(tower, nullptr) << "a tower goes up on the platform's point";
    driver.AdvanceSeconds(4);

    EXPECT_EQ(foe->holds, 0) << "the platform holds no enemy";
    EXPECT_LT(foe->transform().position().x, drop.x - 1) << "the enemy walked on past the platform";
    EXPECT_GE(foe->strikes, 2);
    EXPECT_FLOAT_EQ(health->currentHp(), 30000 - 1000.f * float(foe->strikes));
    EXPECT_EQ(platform->transform().position(), (Vector3{drop.x, drop.y, drop.y})) << "the platform never moves";
    EXPECT_EQ(attack->posStand, platform->transform().position());
    EXPECT_EQ(point->countTowers(), 1);
    EXPECT_EQ(point->state(), TowerState::builded);
    GameObject* built = point->gameObject()->Find("State/Builded");
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->activeSelf()) << "the point's own picture follows its state";
    EXPECT_TRUE(tower->gameObject()->activeInHierarchy());

    platform->GetComponent<IDamageable>()->TakeDamage(foe, Damager(30000));
    EXPECT_LE(health->currentHp(), 0);
    EXPECT_EQ(point->countTowers(), 0) << "the fall clears the point";
    EXPECT_EQ(point->state(), TowerState::free);
    EXPECT_FALSE(tower->gameObject()->activeInHierarchy());
    driver.AdvanceSeconds(1);
    EXPECT_EQ(attack->target(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
