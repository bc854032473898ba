// The special enemies on their own templates, in a real battle scene: the
// archer's arrows, the attack kits' choice by distance and their hits, the
// kamikaze's blast, the splitter's successor, the bomber's death blast and
// the chests' armour.
#include "EnemyTestSupport.h"

#include "battle/BattleCrowd.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Body.h"
#include "battle/core/ICharacterInfomation.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/core/TargetManager.h"
#include "data/EnumNames.h"
#include "data/ResourcesData.h"
#include "enemies/AngryMonkey_Attack.h"
#include "enemies/Bamber_Explosive.h"
#include "enemies/Cream_Destroy.h"
#include "enemies/EnemyCloseFindTarget.h"
#include "enemies/Enemy_FireArrow.h"
#include "enemies/Enemy_Tag.h"
#include "platform/EventLog.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/IceDamager.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/RocketChase.h"
#include "towers/projectiles/ThrownBall.h"

#include <algorithm>
#include <map>

namespace lw::test {
namespace {

constexpr EnemyID kArcher = EnemyID::enemy14;
constexpr EnemyID kMonkey = EnemyID::enemy15;
constexpr EnemyID kBaver = EnemyID::enemy16;
constexpr EnemyID kCrett = EnemyID::enemy17;
constexpr EnemyID kCryolite = EnemyID::enemy18;
constexpr EnemyID kBamber = EnemyID::enemy19;
constexpr EnemyID kBang = EnemyID::enemy20;
constexpr EnemyID kCream = EnemyID::enemy21;
constexpr EnemyID kChest = EnemyID::enemy22;
constexpr EnemyID kChestZippy = EnemyID::enemy23;
// Stage 1, normal level: damage x0.85.
constexpr float kDamageScale = 0.85f;

class EnemyKitTest : public EnemyBattleTest {
protected:
    EnemyKitTest() {
        RegisterProjectileComponents();
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        for (const char* name :
             {"Enemy_archer", "Enemy_angryMonkey", "Enemy_baver", "Enemy_crett", "Enemy_cryolite", "Enemy_bamber",
              "Enemy_bang", "Enemy_cream", "Enemy_chest", "Enemy_chestZippy", "Arrow_archer", "ArrowHit_archer",
              "BallThrowDamager_enemy", "BallThrowExplosion_enemy", "Cannon_enemy", "Explosion_turret",
              "IceDamager_enemy", "ChestLiquid_enemy"})
            std::filesystem::create_symlink(real / (std::string(name) + ".json"),
                                            root / "templates" / (std::string(name) + ".json"));
        // Splitters whose death clip raises no event, and two.
        std::ifstream in(real / "Enemy_cream.json");
        const nlohmann::json cream = nlohmann::json::parse(in);
        for (int events : {0, 2}) {
            nlohmann::json t = cream;
            t["name"] = "test/Cream" + std::to_string(events);
            for (auto& child : t["children"])
                if (child["name"] == "Visual")
                    for (auto& c : child["components"][0]["skeleton"]["clips"])
                        if (c["name"] == "die")
                            c["events"] = events == 0 ? nlohmann::json::array()
                                                      : nlohmann::json::parse(R"([{"name": "split", "time": 0.2},
                                                                                  {"name": "split", "time": 0.4}])");
            std::ofstream(root / "templates" / "test" / ("Cream" + std::to_string(events) + ".json")) << t.dump();
        }
        Templates::ClearCache();
    }

    // The kinds, standing still (speed 0) with a reach of 3.
    void BeginKits(std::vector<EnemyKind> extra = {}) {
        std::vector<EnemyKind> kinds = {{kFoot, "Enemy_walker"}, {kRunner, "Enemy_runner", 500, 0}};
        const std::pair<EnemyID, const char*> kits[] = {
            {kArcher, "Enemy_archer"},     {kMonkey, "Enemy_angryMonkey"},
            {kBaver, "Enemy_baver"},       {kCrett, "Enemy_crett"},
            {kCryolite, "Enemy_cryolite"}, {kBamber, "Enemy_bamber"},
            {kBang, "Enemy_bang"},         {kCream, "Enemy_cream"},
            {kChest, "Enemy_chest"},       {kChestZippy, "Enemy_chestZippy"}};
        for (const auto& [id, source] : kits)
            kinds.push_back({id, source, 10000, 0, 100, 25, 1, 3.0f, 1});
        for (const EnemyKind& k : extra)
            kinds.push_back(k);
        Begin(std::move(kinds));
    }

    // An enemy of `id` released at the middle of lane 1 (x = 0).
    GameObject* Release(EnemyID id) {
        const lw::Road& road = RoadOf();
        return spawner()->ReleaseEnemy(id, road, 1, 10, Extensions::GetPositionAtDistance(road[1], 10), "wave");
    }

    // A still ally of the player's `dx` to the right of `enemy`, at its height.
    GameObject* AllyBeside(GameObject* enemy, float dx, Vector2 box = {0.4f, 0.4f}) {
        const Vector3 at = enemy->transform().position() + Vector3{dx, 0, 0};
        return IntoPlay(UnitObject("Ally", EnemyLayers::kAlly, at, HpStats(1e6f), box, /*withAffect*/ false));
    }

    template <class T> static std::vector<T*> Active() {
        std::vector<T*> all;
        Engine::Current()->FindObjectsOfType(all);
        std::erase_if(all, [](T* c) { return !c->gameObject()->activeInHierarchy(); });
        return all;
    }

    static bool Plays(GameObject* enemy, const char* clip) {
        BaseAnimate* a = enemy->GetComponentInChildren<BaseAnimate>(true);
        return a && a->IsAnimation(clip, 1);
    }
};

// The close and far kits choose their clip by the distance to the target
// when they attack: the Baver and the ice caster strike below 1.5, the
// Crett below 1.0, and throw (or cast) from there on.
TEST_F(EnemyKitTest, CloseAndFarKitsChooseTheirClipByDistance) {
    BeginKits();
    struct Case {
        EnemyID kind;
        float distance;
        const char* clip;
    };
    const Case cases[] = {
        {kBaver, 1.49f, "attack"}, {kBaver, 1.5f, "throw"},      {kCrett, 0.99f, "attack"},
        {kCrett, 1.0f, "throw"},   {kCryolite, 1.49f, "attack"}, {kCryolite, 1.5f, "cast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumKeyText(c.kind)) + " at " + std::to_string(c.distance));
        GameObject* e = Release(c.kind);
        ASSERT_NE(e, nullptr);
        GameObject* ally = AllyBeside(e, c.distance);
        driver.AdvanceSeconds(0.6); // the hesitation, the turn and the clip's start
        EXPECT_TRUE(Plays(e, c.clip));
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        ally->SetActive(false);
        driver.AdvanceSeconds(3);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The archer's arrow, the thrown ball, the bomb: each flies to its target
// and takes the enemy's scaled damage off it.
TEST_F(EnemyKitTest, RangedKitsHitTheirTargetFromAfar) {
    BeginKits();
    for (EnemyID kind : {kArcher, kBaver, kCrett, kBamber}) {
        SCOPED_TRACE(EnumKeyText(kind));
        GameObject* e = Release(kind);
        ASSERT_NE(e, nullptr);
        GameObject* ally = AllyBeside(e, 2.5f);
        driver.AdvanceSeconds(3);
        EXPECT_LE(Health(ally)->currentHp(), 1e6f - 100 * kDamageScale + 0.5f);
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        ally->SetActive(false);
        driver.AdvanceSeconds(3);
    }
    for (const std::string& e : errors)
        ADD_FAILURE() << e;
}

// A smash hurts everything within 0.5 of the smash point, and plays its
// sound also when nothing is there.
TEST_F(EnemyKitTest, ASmashHitsEveryoneAtItsPointAndSoundsAlone) {
    BeginKits();
    GameObject* e = Release(kMonkey);
    ASSERT_NE(e, nullptr);
    driver.Step(2);
    auto* smash = e->GetComponent<AngryMonkey_Attack>();
    const Vector3 at = smash->findTarget.Get()->GetPosCheck();
    boards.sounds.clear();
    smash->Smash();
    EXPECT_EQ(boards.sounds.size(), 1u) << "with nobody there";

    GameObject* a = IntoPlay(UnitObject("A", EnemyLayers::kAlly, at + Vector3{0.2f, 0, 0}, HpStats(1e6f)));
    GameObject* b = IntoPlay(UnitObject("B", EnemyLayers::kAlly, at + Vector3{-0.2f, 0.1f, 0.1f}, HpStats(1e6f)));
    GameObject* far = IntoPlay(UnitObject("C", EnemyLayers::kAlly, at + Vector3{1.5f, 0, 0}, HpStats(1e6f)));
    smash->Smash();
    EXPECT_FLOAT_EQ(Health(a)->currentHp(), 1e6f - 100 * kDamageScale);
    EXPECT_FLOAT_EQ(Health(b)->currentHp(), 1e6f - 100 * kDamageScale);
    EXPECT_FLOAT_EQ(Health(far)->currentHp(), 1e6f);
    EXPECT_EQ(boards.sounds.size(), 2u);
}

// The ice caster at a distant soldier raises six spikes: three around the
// soldier and three around itself, each triple with the sizes 0.5, 0.7, 1.
TEST_F(EnemyKitTest, TheIceCasterRaisesTwoTriplesOfSpikes) {
    BeginKits();
    GameObject* e = Release(kCryolite);
    ASSERT_NE(e, nullptr);
    GameObject* ally = AllyBeside(e, 2.5f);
    ASSERT_TRUE(driver.RunUntil([] { return !Active<IceDamager>().empty(); }, 180));
    driver.AdvanceSeconds(0.5);
    std::vector<IceDamager*> spikes = Active<IceDamager>();
    ASSERT_EQ(spikes.size(), 6u);
    std::map<bool, std::vector<float>> sizes; // by "near the soldier"
    for (IceDamager* s : spikes) {
        const Vector3 p = s->transform().position();
        const bool nearAlly =
            Vector3::Distance(p, ally->transform().position()) < Vector3::Distance(p, e->transform().position());
        EXPECT_LE(std::fabs(p.x - (nearAlly ? ally : e)->transform().position().x), 0.5f + 1e-4f);
        sizes[nearAlly].push_back(s->transform().localScale().x);
    }
    for (auto& [nearAlly, list] : sizes) {
        SCOPED_TRACE(nearAlly ? "around the soldier" : "around the caster");
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, (std::vector<float>{0.5f, 0.7f, 1.0f}));
    }
}

// Stunned while it hesitates, the bomber still starts its clip, which waits
// with the stunned skeleton and fires at its event once the stun is over;
// the other kits skip the attack they can no longer make.
TEST_F(EnemyKitTest, OnlyTheBomberFiresWhenStunnedInItsHesitation) {
    BeginKits();
    for (EnemyID kind : {kBamber, kBaver, kCrett}) {
        SCOPED_TRACE(EnumKeyText(kind));
        const bool bomber = kind == kBamber;
        GameObject* e = Release(kind);
        ASSERT_NE(e, nullptr);
        GameObject* ally = AllyBeside(e, 2.5f);
        driver.Step(3); // the target is found: the hesitation runs
        e->GetComponent<Base_Affect>()->Stun(1.5f);
        driver.AdvanceSeconds(1);
        EXPECT_EQ(Plays(e, bomber ? "attack" : "throw"), bomber);
        EXPECT_TRUE(Active<Cannon>().empty() && Active<ThrownBall>().empty()) << "nothing fired while stunned";
        if (bomber) {
            EXPECT_TRUE(driver.RunUntil([] { return !Active<Cannon>().empty(); }, 90)) << "fired after the stun";
        }
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        ally->SetActive(false);
        driver.AdvanceSeconds(4);
    }
}

// A target that died during the clip gets nothing thrown at it.
TEST_F(EnemyKitTest, NothingIsThrownAtATargetThatDied) {
    BeginKits();
    for (EnemyID kind : {kBaver, kCrett}) {
        SCOPED_TRACE(EnumKeyText(kind));
        GameObject* e = Release(kind);
        ASSERT_NE(e, nullptr);
        GameObject* ally = AllyBeside(e, 2.5f);
        ASSERT_TRUE(driver.RunUntil([&] { return Plays(e, "throw"); }, 120));
        Health(ally)->KnockedDown();
        driver.AdvanceSeconds(1);
        EXPECT_TRUE(Active<ThrownBall>().empty());
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        ally->SetActive(false);
        driver.AdvanceSeconds(2);
    }
}

// The kamikaze blows up within 2 for its scaled damage, engaged or killed by
// a tower, and pays its gold once.
TEST_F(EnemyKitTest, TheKamikazeBlowsUpAroundItAndPaysItsGold) {
    BeginKits();
    for (bool engaged : {true, false}) {
        SCOPED_TRACE(engaged ? "engaged" : "killed");
        GameObject* e = Release(kBang);
        ASSERT_NE(e, nullptr);
        driver.Step(1);
        GameObject* near = AllyBeside(e, engaged ? 0.6f : 3.5f);
        GameObject* second = AllyBeside(e, -1.8f);
        GameObject* far = AllyBeside(e, -2.5f);
        const int gold = GamePlay_Data::Money();
        const int count = GamePlay_Data::CountEnemies();
        const size_t kills = Events("enemy_killed").size();
        if (!engaged)
            Health(e)->TakeDamage(nullptr, Damager(1e6f));
        driver.AdvanceSeconds(1.5);
        EXPECT_FALSE(e->activeInHierarchy());
        EXPECT_EQ(GamePlay_Data::Money(), gold + 25);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
        ASSERT_EQ(Events("enemy_killed").size(), kills + 1);
        EXPECT_EQ(Events("enemy_killed").back()["gold"], 25);
        EXPECT_FLOAT_EQ(Health(near)->currentHp(), engaged ? 1e6f - 100 * kDamageScale : 1e6f);
        EXPECT_FLOAT_EQ(Health(second)->currentHp(), 1e6f - 100 * kDamageScale);
        EXPECT_FLOAT_EQ(Health(far)->currentHp(), 1e6f);
        for (GameObject* a : {near, second, far})
            a->SetActive(false);
    }
}

// Weights 3 : 1 give the first kind three times in four; all seeds 0 give
// the first; an empty list gives none.
TEST_F(EnemyKitTest, TheSplittersSuccessorIsDrawnByWeight) {
    BeginKits();
    GameObject* e = Release(kCream);
    ASSERT_NE(e, nullptr);
    auto* split = e->GetComponent<Cream_Destroy>();
    ASSERT_EQ(split->dataRevivals.size(), 2u);
    Random::SeedAll(5);
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        first += split->GetIdRandom() == kRunner ? 1 : 0;
    EXPECT_NEAR(double(first) / kDraws, 0.75, 0.03);

    const std::vector<Cream_Destroy::RevivalStruct> kept = split->dataRevivals;
    for (auto& r : split->dataRevivals)
        r.seed = 0;
    EXPECT_EQ(split->GetIdRandom(), kRunner);
    split->dataRevivals.clear();
    EXPECT_EQ(split->GetIdRandom(), EnemyID::none);
    split->dataRevivals = kept;
}

// One successor per death whether the death clip raises 0, 1 or 2 events,
// where the splitter stood, on its lane, with the count unchanged; with an
// empty list nothing comes and the splitter still leaves the count.
TEST_F(EnemyKitTest, ASplitterReleasesOneSuccessorPerDeath) {
    BeginKits({{EnemyID::enemy24, "test/Cream0", 10000, 0}, {EnemyID::enemy13, "test/Cream2", 10000, 0}});
    struct Case {
        const char* what;
        EnemyID kind;
        bool empty;
    };
    const Case cases[] = {{"one event", kCream, false},
                          {"no event", EnemyID::enemy24, false},
                          {"two events", EnemyID::enemy13, false},
                          {"an empty list", kCream, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* e = Release(c.kind);
        ASSERT_NE(e, nullptr);
        driver.Step(2);
        auto* split = e->GetComponent<Cream_Destroy>();
        const std::vector<Cream_Destroy::RevivalStruct> kept = split->dataRevivals;
        if (c.empty)
            split->dataRevivals.clear();
        const Vector3 at = e->transform().position();
        const int count = GamePlay_Data::CountEnemies();
        const size_t spawned = Events("enemy_spawned").size();
        const size_t replaced = Events("enemy_replaced").size();
        Health(e)->TakeDamage(nullptr, Damager(1e6f));
        ASSERT_TRUE(driver.RunUntil([&] { return !e->activeInHierarchy(); }, 240));
        driver.AdvanceSeconds(0.5);
        ASSERT_EQ(Events("enemy_replaced").size(), replaced + 1);
        const nlohmann::json record = Events("enemy_replaced").back();
        EXPECT_EQ(record["by"], "split");
        if (c.empty) {
            EXPECT_EQ(Events("enemy_spawned").size(), spawned);
            EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
            EXPECT_TRUE(record["successors"].empty());
            split->dataRevivals = kept;
            continue;
        }
        ASSERT_EQ(Events("enemy_spawned").size(), spawned + 1) << "one successor";
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
        const nlohmann::json next = Events("enemy_spawned").back();
        EXPECT_EQ(next["by"], "split");
        EXPECT_EQ(next["lane"], 1);
        EXPECT_EQ(record["successors"], nlohmann::json::array({next["enemy"]}));
        std::vector<Enemy_Motor*> motors = Active<Enemy_Motor>();
        auto successor = std::find_if(motors.begin(), motors.end(), [&](Enemy_Motor* m) {
            return Vector3::Distance(m->transform().position(), at) < 0.05f;
        });
        ASSERT_NE(successor, motors.end());
        EXPECT_NEAR((*successor)->currentDistance(), 10, 0.05f);
        (*successor)->gameObject()->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The bomber's death blast reaches 3.5 (plus half the victim's box): an
// ally 3.4 away takes 50000, one 3.6 away nothing.
TEST_F(EnemyKitTest, TheBombersDeathBlastReachesThreeAndAHalf) {
    BeginKits();
    GameObject* e = Release(kBamber);
    ASSERT_NE(e, nullptr);
    driver.Step(2);
    GameObject* inside = AllyBeside(e, -3.4f, {0.1f, 0.1f});
    GameObject* outside = AllyBeside(e, 3.6f, {0.1f, 0.1f});
    // Far enough from the bomber's reach of 3 to leave it walking; struck by a tower.
    Health(e)->TakeDamage(nullptr, Damager(1e6f));
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Health(inside)->currentHp(), 1e6f - Bamber_Explosive::kDamage);
    EXPECT_FLOAT_EQ(Health(outside)->currentHp(), 1e6f);
}

// The chests' armour by what dealt the hit, on the chest's own copy: the
// attacker's record is unchanged, so the next victim of a splash takes it
// in full.
TEST_F(EnemyKitTest, ChestsCutTheHitsOfTheirTakersOnTheirOwnCopy) {
    BeginKits();
    GameObject* shots = CreateObject("Shots", nullptr, false);
    Arrow* arrow = shots->AddComponent<Arrow>();
    Cannon* cannon = shots->AddComponent<Cannon>();
    RocketChase* rocket = shots->AddComponent<RocketChase>();
    FakeShot* lightning = shots->AddComponent<FakeShot>();
    struct Case {
        const char* taker;
        Component* component;
        float chest, zippy; // the share of 100 each loses
    };
    const Case cases[] = {{"arrow", arrow, 30, 100},
                          {"cannon ball", cannon, 30, 30},
                          {"chasing rocket", rocket, 30, 30},
                          {"lightning", lightning, 100, 30},
                          {"no taker", nullptr, 100, 30}};
    GameObject* chest = Release(kChest);
    GameObject* zippy = Release(kChestZippy);
    GameObject* other = Release(kFoot);
    ASSERT_TRUE(chest && zippy && other);
    driver.Step(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker);
        const Damager hit(100);
        const float before[] = {Health(chest)->currentHp(), Health(zippy)->currentHp(), Health(other)->currentHp()};
        Health(chest)->TakeDamage(c.component, hit);
        Health(zippy)->TakeDamage(c.component, hit);
        Health(other)->TakeDamage(c.component, hit);
        EXPECT_FLOAT_EQ(before[0] - Health(chest)->currentHp(), c.chest);
        EXPECT_FLOAT_EQ(before[1] - Health(zippy)->currentHp(), c.zippy);
        EXPECT_FLOAT_EQ(before[2] - Health(other)->currentHp(), 100) << "the record passed on unchanged";
        EXPECT_FLOAT_EQ(hit.damage, 100);
    }
}

// A non-boss kit removed by an execution leaves at once, with no blast and
// no successor.
TEST_F(EnemyKitTest, KitsYieldToTheExecutionWithoutTheirDeath) {
    BeginKits();
    for (EnemyID kind : {kBang, kCream}) {
        SCOPED_TRACE(EnumKeyText(kind));
        GameObject* e = Release(kind);
        ASSERT_NE(e, nullptr);
        driver.Step(1);
        GameObject* ally = AllyBeside(e, -1.0f);
        const int count = GamePlay_Data::CountEnemies();
        const size_t spawned = Events("enemy_spawned").size();
        ASSERT_TRUE(e->GetComponent<IEnemyExecution>()->Execute());
        driver.AdvanceSeconds(2);
        EXPECT_FALSE(e->activeInHierarchy());
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
        EXPECT_EQ(Events("enemy_spawned").size(), spawned);
        EXPECT_EQ(Events("enemy_killed").back()["by"], "execution");
        EXPECT_FLOAT_EQ(Health(ally)->currentHp(), 1e6f);
        ally->SetActive(false);
    }
}

// A tap on an enemy on the field opens its panel with its definition's
// name and its current numbers, and chooses it as the target.
TEST_F(EnemyKitTest, ATapOnAnEnemyShowsItsPanelAndChoosesIt) {
    BeginKits();
    GameObject* e = Release(kArcher);
    ASSERT_NE(e, nullptr);
    driver.Step(2);
    const CharacterInfo info = e->GetComponent<ICharacterInfomation>()->GetInfo();
    EXPECT_EQ(info.icon, "icon");
    EXPECT_FLOAT_EQ(info.maxHp, Health(e)->maxHp());
    EXPECT_FLOAT_EQ(info.range, 3);
    EXPECT_FLOAT_EQ(info.speedAttack, 1);
    GameObject* panel = driver.Find("GamePlay/HUD/Widgets/CharacterInformation");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    driver.TapScreen(ScreenOf(e->GetComponent<Body>()->centerPosition()));
    driver.Step(1);
    EXPECT_TRUE(panel->activeSelf());
    GameObject* name = driver.Find("GamePlay/HUD/Widgets/CharacterInformation/Name");
    ASSERT_TRUE(name && name->GetComponent<Text>());
    EXPECT_EQ(name->GetComponent<Text>()->text, info.name);
    EXPECT_FALSE(driver.Find("GamePlay/HUD/Widgets/CharacterInformation/HpBar")->activeSelf())
        << "an enemy tells its maximum only";
    EXPECT_EQ(TargetManager::target(), e);
}

// A tagged enemy publishes itself at its spawn, the last one spawned
// winning, for the map tutorials to find.
TEST_F(EnemyKitTest, ATaggedEnemyPublishesItselfAtItsSpawn) {
    BeginKits();
    for (EnemyID kind : {kArcher, kChest}) {
        GameObject* e = Release(kind);
        ASSERT_NE(e, nullptr);
        e->AddComponent<Enemy_Tag>();
        e->GetComponent<ObjectInit>()->Init();
        EXPECT_EQ(Enemy_Tag::enemyID, kind);
        EXPECT_EQ(Enemy_Tag::enemy.Get(), e);
    }
}

// A wave of the special kinds coming from the warm pool, fighting a wall of
// allies and killed by towers, allocates nothing: arrows, balls, shells and
// spikes, blasts, and the splitters' successors included.
TEST_F(EnemyKitTest, AWarmWaveOfSpecialKindsAllocatesNothing) {
    constexpr int kPrice = 10;
    const EnemyID kinds[] = {kArcher, kMonkey, kBaver, kCrett, kCryolite, kBamber, kBang, kCream, kChest, kChestZippy};
    std::vector<EnemyKind> defs = {{kRunner, "Enemy_runner", 20, 1.5f, 10, kPrice, 1, 0.8f, 0.5f}};
    const char* sources[] = {"Enemy_archer", "Enemy_angryMonkey", "Enemy_baver", "Enemy_crett", "Enemy_cryolite",
                             "Enemy_bamber", "Enemy_bang",        "Enemy_cream", "Enemy_chest", "Enemy_chestZippy"};
    for (size_t i = 0; i < std::size(kinds); ++i)
        defs.push_back({kinds[i], sources[i], 80, 1, 10, kPrice, 1, 2.5f, 0.5f});
    InstallEnemies(defs);
    DataSpawnEnemy* table = ResourcesData::GetDataSpawnEnemyNormal(1);
    ASSERT_NE(table, nullptr);
    table->waves.resize(1);
    table->waves[0].groups.clear();
    for (int i = 0; i < 120; ++i) {
        DataSpawnEnemy::Wave::Group group;
        group.enemyID = kinds[size_t(i) % std::size(kinds)];
        group.count = 3;
        group.timeSpawn = 1.5f;
        group.pathIndexNormal = 0;
        table->waves[0].groups.push_back(group);
    }
    StartBattle();
    driver.Step(2);
    ComponentRegistry::Register<crowd::CrowdPop>("CrowdPop");
    crowd::PoolPops({"Hit", "Burn", "Immunity", "GoldPop"}, 0.3f, "EffectPool", "EffectTemplates");
    // A wall of allies across the road, and towers along it.
    for (float y : {0.f, 0.5f, -0.5f})
        Ally({-4, y, y}, 1e9f);
    for (int i = 0; i < 8; ++i) {
        const float x = -9 + 1.0f * float(i);
        const float y = i % 2 ? 1.5f : -1.5f;
        GameObject* t = Ally({x, y, y}, 1e9f);
        t->GetComponent<Base_Data>()->data = crowd::Stats(1e9f, 0, 15, 2.5f, 0.3f);
        t->GetComponent<Base_Data>()->currentData = t->GetComponent<Base_Data>()->data->Clone();
        auto* tower = t->AddComponent<crowd::CrowdAttack>();
        tower->layerOpponent = EnemyLayers::Mask(EnemyLayers::kEnemy);
        tower->Init();
    }
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("wave_announced").empty(); }, 60 * 60));
    EventLog::SetCapture(false);
    spawner()->CallNextWave();
    // The warm-up lets every pool meet the largest fight of the wave.
    driver.AdvanceSeconds(100, 100 * 60);
    const int moneyBefore = GamePlay_Data::Money();

    // Twenty seconds counted frame by frame; what flies is looked at between
    // the counted frames.
    // The test's own record of the sounds played has room for them all.
    boards.sounds.clear();
    boards.sounds.reserve(1 << 16);
    long allocations = 0;
    std::string first;
    size_t arrows = 0, balls = 0, spikes = 0, shells = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        AllocationCounter::Begin();
        driver.Step(1);
        const long n = AllocationCounter::End();
        if (n > 0 && first.empty())
            first = AllocationCounter::FirstCallPath();
        allocations += n;
        arrows = std::max(arrows, Active<Arrow>().size());
        balls = std::max(balls, Active<ThrownBall>().size());
        spikes = std::max(spikes, Active<IceDamager>().size());
        shells = std::max(shells, Active<Cannon>().size());
    }
    EXPECT_EQ(allocations, 0) << first;
    EXPECT_GT(arrows, 0u);
    EXPECT_GT(balls, 0u);
    EXPECT_GT(spikes, 0u);
    EXPECT_GT(shells, 0u);

    EventLog::SetCapture(true);
    EXPECT_GT((GamePlay_Data::Money() - moneyBefore) / kPrice, 10) << "the towers killed enemies";
    for (const std::string& e : errors)
        ADD_FAILURE() << e;
}

} // namespace
} // namespace lw::test
