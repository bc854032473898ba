#pragma once
// A real hero scene on a small fixture: a store in memory, a content
// registry with Andor's definition (values set by the test), a stage map
// with hero points, the shipped hero HUD under an interface canvas and the
// shipped Andor template, and test enemies that walk left along their row,
// stop while an ally holds them and strike the holder.

#include "allies/AllyComponents.h"
#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IEnemyWaiting.h"
#include "battle/core/IMovement.h"
#include "battle/core/IMovementData.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/GamePlay_LoadMap.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "data/AndorDatabase.h"
#include "data/EnemyData.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Canvas.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/AllocationCounter.h"

#include "battle/ResetBattleState.h"
#include "support/LogRecorder.h"
#include "support/TempAssets.h"

#include "towers/projectiles/ProjectileComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lw::test {

inline constexpr int kFoeLayer = 8;
inline constexpr int kHeroLayer = 9;

// A test enemy: walks left at `speed` while nobody holds it, strikes its
// first live holder for `damage` every `period` seconds, and leaves play
// when knocked down.
class TestFoe final : public Component, public IEnemyWaiting, public IMovementData, public IObjectInit {
public:
    float speed = 0;
    float damage = 0;
    float period = 1;
    bool holdable = true;
    std::vector<ObjectHandle> holders;
    int strikes = 0;

    void AddTarget(GameObject* ally) override {
        if (!holdable)
            return;
        for (const ObjectHandle& h : holders)
            if (h.Get() == ally)
                return;
        holders.push_back(ObjectHandle(ally));
    }
    void RemoveTarget(GameObject* ally) override {
        if (!holdable)
            return;
        holders.erase(
            std::remove_if(holders.begin(), holders.end(), [ally](const ObjectHandle& h) { return h.Get() == ally; }),
            holders.end());
    }
    bool isWating() const override { return FirstHolder() != nullptr; }
    bool canBeHeld() const override { return holdable; }
    MovementType movementType() const override { return MovementType::road; }

    void Init() override {
        holders.clear();
        m_clock = 0;
    }
    void Awake() override {
        holders.reserve(8);
        if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>())
            h->onKnockedDown.Add([this] { gameObject()->GetComponent<ObjectInit>()->DestroyObject(); });
    }
    void Update() override {
        Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>();
        if (!h || h->currentHp() <= 0)
            return;
        GameObject* holder = FirstHolder();
        if (!holder) {
            Vector3 p = transform().position();
            p.x -= speed * Time::deltaTime();
            transform().SetPosition(p);
            return;
        }
        m_clock += Time::deltaTime();
        if (damage <= 0 || m_clock < period)
            return;
        m_clock -= period;
        ++strikes;
        if (IDamageable* d = holder->GetComponent<IDamageable>())
            d->TakeDamage(this, Damager(damage));
    }

    static void Reflect(Fields<TestFoe>& f) {
        f.Field("speed", &TestFoe::speed).Field("damage", &TestFoe::damage).Field("period", &TestFoe::period);
    }

private:
    GameObject* FirstHolder() const {
        for (const ObjectHandle& h : holders)
            if (GameObject* o = h.Get())
                if (o->activeInHierarchy())
                    return o;
        return nullptr;
    }
    float m_clock = 0;
};

// A pooled visual that goes back to its pool a moment after it shows, as
// the content's effects do.
class TestEffect final : public Component {
public:
    void OnEnable() override { m_left = 0.2f; }
    void Update() override {
        m_left -= Time::deltaTime();
        if (m_left <= 0)
            gameObject()->SetActive(false);
    }

private:
    float m_left = 0;
};

struct AndorSpec {
    float maxHp = 1000;
    float speed = 2;
    float damage = 100;
    float range = 0.6f;
    float rangeExtent = 0.4f;
    float timeAttack = 1;
    float timeReborn = 10;
    float timeMainSkill = 2;
    float timeLoadMainSkill = 5;
    float damageMainSkill = 500;
    float percentageIntrinsic2 = 0;
    float percentageIntrinsic3 = 0;
    Vector2 timeIntrinsic1{8, 30};
    int maxSkill = 2;
};

class HeroTest : public ::testing::Test {
protected:
    static constexpr const char* kScene = "HeroTest";

    HeroTest() {
        RegisterShellComponents();
        RegisterBattleComponents();
        RegisterAllyComponents();
        RegisterProjectileComponents();
        ComponentRegistry::Register<TestFoe>("TestFoe");
        ComponentRegistry::Register<TestEffect>("TestEffect");
        ResetBattleState(2, 7);
        MakeAssets();
        m_errorLog.Listen(LogLevel::Error);
    }
    ~HeroTest() override {
        m_errorLog.Stop();
        TimeGame::SetTimeScale(1);
        ResourcesData::Unload();
    }

    // Installs Andor and stage 2's map: hero points, the hero start, no
    // roads, and the stage's walkable area when given. `more` adds to the
    // registry before it is installed (pets, for one).
    void Install(const AndorSpec& spec = {}, std::vector<Vector2> heroPoints = {{0, 0}, {2, -3}},
                 Vector2 heroStart = {-6, 0}, WalkableArea walkable = {},
                 const std::function<void(ResourcesData&)>& more = {}) {
        std::unique_ptr<HeroDatabase> hero = HeroDatabase::Make(HeroID::andor);
        hero->sources = {"Hero_andor"};
        hero->avatars = {"hero_andor_avatar0"};
        hero->iconMainSkill = "hero_andor_main";
        hero->voices = {"voice_andor_1"};
        hero->maxSkill = spec.maxSkill;
        hero->levelToUnlockIntrinsic = {3, 8, 15};
        auto data = std::make_unique<AndorData>();
        data->maxHp = spec.maxHp;
        data->speedMovement = spec.speed;
        data->damage = spec.damage;
        data->range = spec.range;
        data->rangeExtent = spec.rangeExtent;
        data->timeAttack = spec.timeAttack;
        data->timeReborn = spec.timeReborn;
        data->timeMainSkill = spec.timeMainSkill;
        data->timeLoadMainSkill = spec.timeLoadMainSkill;
        data->damageMainSkill = spec.damageMainSkill;
        data->percentageIntrinsic2 = spec.percentageIntrinsic2;
        data->percentageIntrinsic3 = spec.percentageIntrinsic3;
        data->timeIntrinsic1 = spec.timeIntrinsic1;
        hero->data = std::move(data);
        InstallHero(std::move(hero), std::move(heroPoints), heroStart, std::move(walkable), more);
    }

    // Installs `hero` alone with stage 2's map, as Install does for Andor.
    void InstallHero(std::unique_ptr<HeroDatabase> hero, std::vector<Vector2> heroPoints = {{0, 0}, {2, -3}},
                     Vector2 heroStart = {-6, 0}, WalkableArea walkable = {},
                     const std::function<void(ResourcesData&)>& more = {}) {
        auto res = std::make_unique<ResourcesData>();
        res->heroDatabases.push_back(std::move(hero));
        MapDatabase map;
        map.stage = 2;
        map.geometry.heroPoints = std::move(heroPoints);
        map.geometry.heroStartPoint = heroStart;
        map.geometry.walkable = std::move(walkable);
        res->mapDatabases.push_back(MapDatabase{});
        res->mapDatabases.back().stage = 1;
        res->mapDatabases.push_back(map);
        res->countStage = 2;
        for (int level = 0; level <= 10; ++level) {
            res->vipDatabases.emplace_back();
            res->vipDatabases.back().level = level;
        }
        if (more)
            more(*res);
        ResourcesData::Install(std::move(res));
    }

    // The definition of kit `id` as the kit fixtures install it: the shipped
    // template Hero_<name>, its avatar and skill icon by name, `maxSkill`
    // skill levels and the intrinsics open at levels 3, 8 and 15.
    static std::unique_ptr<HeroDatabase> KitDefinition(HeroID id, const std::string& name, int maxSkill = 2) {
        std::unique_ptr<HeroDatabase> hero = HeroDatabase::Make(id);
        hero->sources = {"Hero_" + name};
        hero->avatars = {"hero_" + name + "_avatar0"};
        hero->iconMainSkill = "hero_" + name + "_main";
        hero->maxSkill = maxSkill;
        hero->levelToUnlockIntrinsic = {3, 8, 15};
        return hero;
    }

    // Installs a kit hero alone in the lineup on stage 4 (stages 2 and 3 fix
    // theirs to Andor), with `data` filled with the fixture's common stats.
    template <class Data>
    void InstallKit(HeroID id, const std::string& name, std::unique_ptr<Data> data, std::vector<int> intrinsics = {}) {
        std::unique_ptr<HeroDatabase> hero = KitDefinition(id, name);
        data->maxHp = 1000;
        data->speedMovement = 2;
        data->range = 0.6f;
        data->rangeExtent = 0.4f;
        data->timeAttack = 1;
        data->timeReborn = 10;
        data->timeMainSkill = 2;
        data->timeLoadMainSkill = 5;
        hero->data = std::move(data);
        InstallHero(std::move(hero), {{0, 0}, {2, -3}}, {-6, 0}, {}, [](ResourcesData& res) {
            res.mapDatabases.back().stage = 4;
            res.countStage = 4;
        });
        GameSetup::stageSelect = 4;
        GameDatas::SetHeroesUsed({id});
        for (int i : intrinsics)
            ResourcesData::GetHeroDatabase(id)->UnlockIntrinsic(i);
    }

    const HeroDatabase* Andor() const { return ResourcesData::GetHeroDatabase(HeroID::andor); }

    // The scene: cameras, a pool of the hit and heal visuals, the stage map
    // (with `walkable` as its walkable area when given) and the HUD canvas
    // with the shipped hero column.
    void StartScene(std::vector<std::vector<Vector2>> holes = {}, std::vector<std::vector<Vector2>> outlines = {}) {
        SceneManager::RegisterScene(kScene, [holes, outlines] {
            Camera* main = CreateObject("Main Camera")->AddComponent<Camera>();
            main->id = "main";
            main->orthographicSize = 9;
            Camera* ui = CreateObject("UI Camera")->AddComponent<Camera>();
            ui->id = "ui";
            ui->orthographicSize = 3.6f;
            ui->depth = 1;
            GameObject* sources = CreateObject("Sources", nullptr, false);
            GameObject* poolObject = CreateObject("Pool", nullptr, false);
            auto* pool = poolObject->AddComponent<PoolingManager>();
            for (const char* n :
                 {"Hit", "CritPop", "HeadshotPop", "Heal", "Shield", "Stun", "Immunity", "Reborn", "Rope", "RipDie"}) {
                GameObject* source = CreateObject(n, sources);
                if (std::string_view(n) != "RipDie")
                    source->AddComponent<TestEffect>();
                pool->sources.push_back(ObjectHandle(source));
            }
            poolObject->SetActive(true);
            const MapDatabase* map = GamePlay_LoadMap::FindMapDatabase();
            GameObject* mapObject = GamePlay_LoadMap::BuildMap(*map);
            if (!holes.empty() || !outlines.empty()) {
                GameObject* areaObject = CreateObject("Walkable", mapObject, false);
                auto* area = areaObject->AddComponent<NavMeshArea>();
                area->holes = holes;
                area->outlines = outlines;
                areaObject->SetActive(true);
            }
            // The hero column sits in the battle root as HUD/HeroHud, its paths the root's.
            Templates::FromJson(nlohmann::json::parse(R"({"name": "GamePlay", "children": [
                {"name": "HUD", "components": [{"type": "Canvas", "cameraId": "ui", "referenceResolution": [1280, 720]}],
                 "children": [{"template": "battle/HeroHud", "name": "HeroHud"}]}]})"),
                                "hero test root");
        });
        driver.LoadScene(kScene);
        driver.Step();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    HeroUI* Slot(int index = 1) const { return HeroTable::GetHeroUI(index); }
    GameObject* Hero(int index = 1) const {
        HeroUI* s = Slot(index);
        return s ? s->hero.Get() : nullptr;
    }
    template <class T> T* HeroPart(int index = 1) const {
        GameObject* h = Hero(index);
        return h ? h->GetComponent<T>() : nullptr;
    }
    HeroSkillUI_SkillManager* Charges(int index = 1) const {
        HeroUI* s = Slot(index);
        return s ? s->skillManager.Get() : nullptr;
    }
    Vector3 HeroPos(int index = 1) const { return Hero(index)->transform().position(); }

    // Runs `round` (one stretch of a fight) twice to warm the pools, then a
    // third time under the counting allocator with the event log off (the
    // log builds its records; a battle without it is the one that must not
    // allocate); says how many allocations the third made, and from where
    // the first came.
    template <class Round>::testing::AssertionResult WarmRoundAllocatesNothing(Round&& round) {
        round();
        round();
        EventLog::SetCapture(false);
        AllocationCounter::Begin();
        round();
        long allocations = AllocationCounter::End();
        EventLog::SetCapture(true);
        if (allocations == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << allocations << " allocations, the first from\n"
                                             << AllocationCounter::FirstCallPath();
    }

    // Steps until the hero stands at its hero point (its first walk is over).
    bool WalkIn(int index = 1) {
        return driver.RunUntil([this, index] {
            Ally_Motor* m = HeroPart<Ally_Motor>(index);
            return m && !m->forceMoving;
        });
    }

    GameObject* Foe(Vector3 at, float maxHp = 1000, float speed = 0, float damage = 0, float period = 1) {
        GameObject* o = Templates::Instantiate("test/Foe");
        o->transform().SetPosition({at.x, at.y, at.y});
        TestFoe* foe = o->GetComponent<TestFoe>();
        foe->speed = speed;
        foe->damage = damage;
        foe->period = period;
        auto stats = std::make_shared<EnemyData>();
        stats->maxHp = maxHp;
        Base_Data* d = o->GetComponent<Base_Data>();
        d->data = stats;
        d->currentData = stats->Clone();
        o->GetComponent<ObjectInit>()->Init();
        return o;
    }
    static float Hp(GameObject* o) { return o->GetComponent<Base_Healthy>()->currentHp(); }
    static bool Held(GameObject* foe) { return foe->GetComponent<TestFoe>()->isWating(); }

    std::vector<nlohmann::json> Events(std::string_view type) const { return EventLog::OfType(type); }

    TestDriver driver;
    std::vector<std::string> errors;

protected:
    // The test's assets folder, for suites that link more of the shipped templates.
    const TempAssets& assets() const { return m_assets; }

private:
    void MakeAssets() {
        m_assets.LinkFolder("templates/battle");
        m_assets.LinkFile("templates/Hero_andor.json");
        m_assets.LinkFile("templates/Slash_andor.json");
        for (const char* t : {"Hero_stickmen", "HeroShadow_stickmen", "PetRaven_stickmen", "StickmenStrike_stickmen",
                              "Hero_spiderman", "SpiderSilk_spiderman", "SpiderSilkRope_spiderman",
                              "SpiderSilkSkill_spiderman", "Hero_spiderman_vernom", "SmokePoc"})
            m_assets.LinkFile(std::string("templates/") + t + ".json");
        m_assets.LinkTextsAndSettings();
        m_assets.Write("test/Foe", R"({"name": "Foe", "layer": 8, "components": [
            {"type": "ObjectInit"}, {"type": "Base_Data", "data": {"kind": "EnemyData", "maxHp": 1000, "timeAttack": 1}},
            {"type": "Body"}, {"type": "BoxCollider2D", "size": [0.4, 0.6]},
            {"type": "Base_Healthy"}, {"type": "Base_Affect"}, {"type": "TestFoe"}]})");
        m_assets.Use();
    }

    TempAssets m_assets{"allies"};
    LogRecorder m_errorLog{errors};
};

} // namespace lw::test
