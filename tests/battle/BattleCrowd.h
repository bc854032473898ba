#pragma once
// A crowded battle frame for the allocation test and the benchmark: 300
// walkers on the lanes of a long road and 40 attackers along it that hit
// the nearest walker in reach, slow it and set it burning. Built on the
// combat bases the way unit templates are; no test framework here.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Base_Motor.h"
#include "battle/core/Body.h"
#include "battle/core/Character_Attack.h"
#include "battle/core/IEnemyMovement.h"
#include "battle/core/ObjectInit.h"
#include "battle/map/Map.h"
#include "battle/map/Path.h"
#include "battle/map/PathMovement.h"
#include "data/EnemyData.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"

#include "UnitObject.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace lw::crowd {

inline constexpr int kEnemyLayer = 8;
inline constexpr int kAllyLayer = 9;
inline constexpr int kWalkers = 300;
inline constexpr int kAttackers = 40;
inline constexpr float kAttackRange = 2.5f;

// A pop-up that switches itself off after a while (and so goes back to its pool).
class CrowdPop final : public Component {
public:
    float life = 0.3f;
    void OnEnable() override { m_left = life; }
    void Update() override {
        m_left -= Time::deltaTime();
        if (m_left <= 0)
            gameObject()->SetActive(false);
    }
    static void Reflect(Fields<CrowdPop>& f) { f.Field("life", &CrowdPop::life); }

private:
    float m_left = 0;
};

// The enemy-like motor: walks its lane at the speed its effects allow, and
// turns back before either end, so the crowd keeps walking without re-routing.
class CrowdMotor final : public Base_Motor, public IEnemyMovement {
public:
    Handle<PathMovement> movement;
    float direction = 1;
    void Awake() override {
        Base_Motor::Awake();
        PathMovement* m = gameObject()->GetComponent<PathMovement>();
        movement = Handle<PathMovement>(m);
        Handle<CrowdMotor> self(this);
        m->Speed = [self] {
            CrowdMotor* motor = self.Get();
            return motor ? motor->direction * motor->speedMultiply() : 0.f;
        };
    }
    void Update() override {
        PathMovement* m = movement.Get();
        if (!m)
            return;
        if (direction > 0 && m->distanceToEnd() < 1)
            direction = -1;
        else if (direction < 0 && m->currentDistance < 1)
            direction = 1;
    }
    float GetCurrentSpeed() override {
        PathMovement* m = movement.Get();
        return m ? m->currentSpeed : 0.f;
    }
    float distanceExit() const override {
        PathMovement* m = movement.Get();
        return m ? m->distanceToEnd() : 0.f;
    }
};

// One hit on the target, a slow (by half for `slowSeconds`) and a burn;
// the attack is over at once.
class CrowdAttack final : public Character_Attack {
public:
    int hits = 0;
    float slowSeconds = 1.5f;
    const char* burnId = "crowd";
    void DiscoveredTarget(GameObject* t) override {
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
        if (Base_Affect* a = t->GetComponent<Base_Affect>()) {
            a->Slow(0.5f, slowSeconds);
            a->Burn(burnId, 1, 2);
        }
        ++hits;
        EndAttack();
    }
    void IgnoreTarget() override {}
};

inline void RegisterCrowd() {
    RegisterShellComponents();
    RegisterBattleComponents();
    ComponentRegistry::Register<CrowdPop>("CrowdPop");
}

inline std::shared_ptr<EnemyData> Stats(float hp, float speed, float damage, float range, float timeAttack) {
    auto stats = std::make_shared<EnemyData>();
    stats->maxHp = hp;
    stats->speedMovement = speed;
    stats->damage = damage;
    stats->range = range;
    stats->timeAttack = timeAttack;
    return stats;
}

// A pool of pop-ups of these names; the burn's stays up for `burnLife`
// seconds, the others for 0.3 s.
inline void PoolPops(std::initializer_list<const char*> names, float burnLife = 1e9f, const char* poolName = "Pooling",
                     const char* templatesName = "Templates") {
    GameObject* templates = CreateObject(templatesName, nullptr, false);
    GameObject* poolObject = CreateObject(poolName, nullptr, false);
    auto* pool = poolObject->AddComponent<PoolingManager>();
    for (const char* name : names) {
        GameObject* t = CreateObject(name, templates);
        t->AddComponent<CrowdPop>()->life = std::string(name) == "Burn" ? burnLife : 0.3f;
        pool->sources.push_back(ObjectHandle(t));
    }
    poolObject->SetActive(true);
}

struct Crowd {
    std::vector<ObjectHandle> walkers;
    std::vector<Handle<CrowdAttack>> attackers;
};

// The scene: a pool of the pop-ups and visuals, a road of three lanes that
// crosses the field and comes back, the walkers spread along it and the
// attackers beside it. Four still colliders at the field's corners (as a
// map's own colliders would) keep the physics grid's cells in place.
inline Crowd Build() {
    for (float x : {-12.f, 12.f})
        for (float y : {-9.f, 9.f}) {
            GameObject* corner = CreateObject("Corner");
            corner->transform().SetPosition({x, y, y});
            corner->AddComponent<CircleCollider2D>()->radius = 0.1f;
        }
    PoolPops({"Hit", "Burn", "Immunity"});

    GameObject* mapObject = CreateObject("Map", nullptr, false);
    GameObject* paths = CreateObject("Paths", mapObject);
    GameObject* road = CreateObject("Road", paths);
    road->AddComponent<Path>()->countLand = 3;
    for (Vector2 p : {Vector2{-11, 3}, Vector2{11, 3}, Vector2{11, -3}, Vector2{-11, -3}})
        CreateObject("W", road)->transform().SetPosition({p.x, p.y, p.y});
    mapObject->AddComponent<Map>();
    mapObject->SetActive(true);
    const Road& lanes = Map::GetWays(WayType::normal, MovementType::road)->front();

    Crowd crowd;
    crowd.walkers.reserve(kWalkers);
    for (int i = 0; i < kWalkers; ++i) {
        GameObject* o = test::UnitObject("Walker", kEnemyLayer, {}, Stats(1e9f, 0.8f, 0, 0, 1));
        o->AddComponent<PathMovement>();
        o->AddComponent<CrowdMotor>();
        o->SetActive(true);
        o->GetComponent<ObjectInit>()->Init();
        const Lane& lane = lanes[size_t(i) % lanes.size()];
        float start = 1.5f + float(i) * 0.155f;
        o->transform().SetPosition(Extensions::GetPositionAtDistance(lane, start));
        o->GetComponent<PathMovement>()->SetPath(lane, start, {});
        crowd.walkers.push_back(ObjectHandle(o));
    }
    crowd.attackers.reserve(kAttackers);
    for (int i = 0; i < kAttackers; ++i) {
        float x = -10.5f + float(i % 20) * 1.1f;
        float y = i < kAttackers / 2 ? 4.5f : -4.5f;
        GameObject* o = test::UnitObject("Attacker", kAllyLayer, {x, y, y}, Stats(100, 0, 5, kAttackRange, 0.5f));
        auto* attack = o->AddComponent<CrowdAttack>();
        attack->layerOpponent = 1u << kEnemyLayer;
        o->SetActive(true);
        o->GetComponent<ObjectInit>()->Init();
        crowd.attackers.push_back(Handle<CrowdAttack>(attack));
    }
    return crowd;
}

} // namespace lw::crowd
