#pragma once
// A fresh engine with the shell's and the battle's components, a pool of
// the pop-ups and effect visuals the combat model shows, and small test
// units built on the combat bases (data, body, health, effects, motor,
// attack, finder), put together the way unit templates are.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_FindTarget.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Base_Motor.h"
#include "battle/core/Body.h"
#include "battle/core/Character_Attack.h"
#include "battle/core/IEnemyMovement.h"
#include "battle/core/IHypnosis.h"
#include "battle/core/IMovementData.h"
#include "battle/core/IVisible.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "data/AttackData.h"
#include "data/EnemyData.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/testing/TestDriver.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::test {

inline constexpr int kEnemyLayer = 8;
inline constexpr int kAllyLayer = 9;
inline constexpr uint32_t kEnemyMask = 1u << kEnemyLayer;
inline constexpr uint32_t kAllyMask = 1u << kAllyLayer;

// How an enemy looks to target finding: its road left and its movement kind.
class TestMovement final : public Component, public IEnemyMovement, public IMovementData {
public:
    float exit = 0;
    MovementType kind = MovementType::road;
    float distanceExit() const override { return exit; }
    MovementType movementType() const override { return kind; }
};

class TestVisible final : public Component, public IVisible {
public:
    bool visible = true;
    bool IsVisible() const override { return visible; }
};

class TestHypnosis final : public Component, public IHypnosis {
public:
    bool on = false;
    uint32_t layer = 0;
    void Hypnosis(float) override { on = true; }
    bool IsHypnosis() const override { return on; }
    uint32_t LayerTarget() const override { return layer; }
};

class TestMotor final : public Base_Motor {
public:
    float GetCurrentSpeed() override { return speedMultiply(); }
};

// A finder measuring from its own position with a fixed reach.
class TestFinder final : public Base_FindTarget {
public:
    float reach = 3;
    float extent = 0;
    std::vector<MovementType> kinds;
    bool useKinds = false;
    // A preference: only targets whose name starts with this (empty: all).
    std::string prefer;

    float range() const override { return reach; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return useKinds ? &kinds : nullptr; }
    float rangeExtent() const override { return extent; }
    bool AcceptTargetCondition(GameObject* target) override {
        return prefer.empty() || target->name.rfind(prefer, 0) == 0;
    }
};

// A living attacker whose one attack lasts `attackLength` seconds of game
// time: the hit lands when the attack starts, the attack ends in its Update.
class TestAttack final : public Character_Attack {
public:
    float attackLength = 0;
    std::vector<double> attackTimes;
    std::vector<ObjectHandle> attacked;
    int ignored = 0;
    bool land = true;

    void DiscoveredTarget(GameObject* t) override {
        attackTimes.push_back(Time::time());
        attacked.push_back(ObjectHandle(t));
        if (land)
            if (IDamageable* d = t->GetComponent<IDamageable>())
                d->TakeDamage(this, damager());
        m_left = attackLength;
        if (m_left <= 0)
            EndAttack();
    }
    void IgnoreTarget() override { ++ignored; }
    void Update() override {
        if (!attacking())
            return;
        m_left -= Time::deltaTime();
        if (m_left <= 0)
            EndAttack();
    }

private:
    float m_left = 0;
};

struct UnitSpec {
    std::string name = "unit";
    Vector3 position{};
    int layer = kEnemyLayer;
    float maxHp = 100;
    float speed = 1;
    float damage = 10;
    float range = 3;
    float timeAttack = 1;
    float boxWidth = 0;
    bool withMovement = false;
    bool withAttack = false;
    bool withMotor = false;
    // An IVisible on the unit's own object reporting false (listed when the unit wakes).
    bool hidden = false;
    // A skeleton with the animation wrapper, whose speed and tint follow the effects.
    bool withAnimation = false;
};

class CombatTest : public ::testing::Test {
protected:
    CombatTest() {
        RegisterShellComponents();
        RegisterBattleComponents();
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        TargetManager::Clear();
        m_log.Listen(LogLevel::Warning);
    }
    ~CombatTest() override {
        m_log.Stop();
        TargetManager::Clear();
        TimeGame::SetTimeScale(1);
    }

    // The scene's pool with one template per pop-up and effect visual.
    PoolingManager* MakePool(std::vector<std::string> names = {"Hit", "CritPop", "HeadshotPop", "Immunity", "SpeedUp",
                                                               "Freeze", "Stun", "Shield", "ElectricShock", "Burn",
                                                               "Bleed", "Rope", "Heal"}) {
        GameObject* templates = CreateObject("Templates", nullptr, false);
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* pool = o->AddComponent<PoolingManager>();
        for (const std::string& n : names)
            pool->sources.push_back(ObjectHandle(CreateObject(n, templates)));
        o->SetActive(true);
        return pool;
    }

    GameObject* MakeUnit(const UnitSpec& spec) {
        GameObject* o = CreateObject(spec.name, nullptr, false);
        o->SetLayer(spec.layer);
        o->transform().SetLocalPosition(spec.position);
        o->AddComponent<ObjectInit>();
        auto* data = o->AddComponent<Base_Data>();
        auto stats = std::make_shared<EnemyData>();
        stats->maxHp = spec.maxHp;
        stats->speedMovement = spec.speed;
        stats->damage = spec.damage;
        stats->range = spec.range;
        stats->timeAttack = spec.timeAttack;
        data->data = stats;
        o->AddComponent<Body>();
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {spec.boxWidth, 0.5f};
        o->AddComponent<Base_Healthy>()->healName = "Heal";
        o->AddComponent<Base_Affect>();
        if (spec.withMovement)
            o->AddComponent<TestMovement>();
        if (spec.withMotor)
            o->AddComponent<TestMotor>();
        if (spec.withAnimation) {
            o->AddComponent<SkeletonAnimation>();
            o->AddComponent<BaseAnimate>();
        }
        if (spec.hidden)
            o->AddComponent<TestVisible>()->visible = false;
        if (spec.withAttack) {
            auto* attack = o->AddComponent<TestAttack>();
            attack->layerOpponent = spec.layer == kEnemyLayer ? kAllyMask : kEnemyMask;
        }
        o->SetActive(true);
        return o;
    }

    // Brings a unit into play through its spawn protocol.
    GameObject* Spawn(const UnitSpec& spec) {
        GameObject* o = MakeUnit(spec);
        o->GetComponent<ObjectInit>()->Init();
        return o;
    }

    static Vector3 At(float x, float y) { return {x, y, y}; }

    // Active pooled copies of a pop-up or visual, anywhere in the scene.
    size_t ActiveCopies(PoolingManager* pool, const std::string& name) {
        return pool->CountActive(pool->FindSource(name));
    }

    bool Logged(const std::string& part) const { return m_log.Contains(part); }

    TestDriver driver;
    std::vector<std::string> logged;

private:
    LogRecorder m_log{logged};
};

} // namespace lw::test
