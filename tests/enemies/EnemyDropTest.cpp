// Equipment drops of kills on the later stages.
#include "EnemyTestSupport.h"

#include "battle/core/IHeroData.h"
#include "enemies/Enemy_DropEquipment.h"

namespace lw::test {
namespace {

class FakeHeroData final : public Component, public IHeroData {
public:
    const HeroDatabase* heroDatabase() const override { return nullptr; }
    HeroUI* heroUI() const override { return nullptr; }
    void heroUI(HeroUI*) override {}
};

using EnemyDropTest = EnemyBattleTest;

// Out of 300 kills: stage 18 never drops; on stage 19 a hero's kill drops
// about 12 % of the time at the normal difficulty and 30 % on hard; a
// tower's kill drops only when the kind shares its drops with every hero.
TEST_F(EnemyDropTest, KillsOnLaterStagesDropByChanceForTheRightKiller) {
    struct Case {
        const char* what;
        int stage;
        GameLevel level;
        bool byHero;
        bool share;
        float low, high;
    };
    const Case cases[] = {
        {"stage 18, hero", 18, GameLevel::normal, true, false, 0, 0},
        {"stage 19, hero, normal", 19, GameLevel::normal, true, false, 0.07f, 0.17f},
        {"stage 19, hero, hard", 19, GameLevel::hard, true, false, 0.23f, 0.37f},
        {"stage 19, tower", 19, GameLevel::hard, false, false, 0, 0},
        {"stage 19, tower, shared", 19, GameLevel::hard, false, true, 0.23f, 0.37f},
    };
    ComponentRegistry::Register<FakeHeroData>("FakeHeroData");
    for (const Case& c : cases) {
        GameSetup::stageSelect = 1;
        Begin({{kFoot, "Enemy_walker", 10, 0}});
        // The fixture's map is stage 1's; the drops read the stage played.
        GameSetup::stageSelect = c.stage;
        GameSetup::gameLevel = c.level;
        GameObject* killer = Ally({0, 3, 3});
        if (c.byHero)
            killer->AddComponent<FakeHeroData>();
        int drops = 0;
        const int kills = 300;
        for (int i = 0; i < kills; ++i) {
            GameObject* e = Spawn(kFoot, 0, 5);
            Enemy_DropEquipment* drop = e->GetComponent<Enemy_DropEquipment>();
            if (!drop)
                drop = e->AddComponent<Enemy_DropEquipment>();
            drop->shareAllHero = c.share;
            if (i == 0)
                driver.Step(1);
            Health(e)->TakeDamage(killer->GetComponent<Base_Healthy>(), Damager(100));
            drops += drop->piecesLeft() > 0;
            e->GetComponent<ObjectInit>()->DestroyObject();
        }
        const float share = float(drops) / float(kills);
        EXPECT_GE(share, c.low) << c.what;
        EXPECT_LE(share, c.high) << c.what;
    }
}

} // namespace
} // namespace lw::test
