#pragma once
// The small allied units as shipped, in a scene without the battle around
// it: the game's content pack, a pool of the hit effects, a store in memory
// and the event log captured. Foes are plain enemy-layer units that stand
// still and never strike back.

#include "allies/AllyComponents.h"
#include "battle/BattleComponents.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/Base_Data.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "data/AttackData.h"
#include "data/ResourcesData.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/testing/TestDriver.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"
#include "towers/TowerComponents.h"
#include "towers/projectiles/ShotEffect.h"

#include "battle/UnitObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw::test {

// An enemy that stands and fights nobody (its own loop never runs).
class StandingFoeAttack final : public Base_Attack {
public:
    bool canAttack() const override { return false; }
    void DiscoveredTarget(GameObject*) override { EndAttack(); }
    void IgnoreTarget() override {}
};

class UnitTest : public ::testing::Test {
protected:
    explicit UnitTest(int seed = 5) {
        RegisterShellComponents();
        RegisterBattleComponents();
        RegisterAllyComponents();
        // The shots' effects (and their ShotEffect) are the projectiles' own.
        RegisterTowerComponents();
        SetPrefs(MakeMemoryPrefStore());
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        TargetManager::Clear();
        Random::SeedAll(seed);
        Assets::SetRoot(Assets::BuiltInRoot());
        Templates::ClearCache();
        EXPECT_TRUE(ResourcesData::Load().empty());
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        m_errorLog.Listen(LogLevel::Error);
        Camera* main = CreateObject("Main Camera")->AddComponent<Camera>();
        main->id = "main";
        main->orthographicSize = 9;
        GameObject* templates = CreateObject("Templates", nullptr, false);
        GameObject* p = CreateObject("Pooling", nullptr, false);
        auto* pool = p->AddComponent<PoolingManager>();
        // Effects go back to their pool, as the game's own do.
        for (const char* n : {"Hit", "CritPop", "Immunity", "Stun", "Heal", "Burn"}) {
            GameObject* t = CreateObject(n, templates);
            t->AddComponent<ShotEffect>()->life = 0.3f;
            pool->sources.push_back(ObjectHandle(t));
        }
        p->SetActive(true);
    }
    ~UnitTest() override {
        m_errorLog.Stop();
        EventLog::SetCapture(false);
        EventLog::ClearCaptured();
        TargetManager::Clear();
        Assets::SetRoot("");
        Templates::ClearCache();
        ResourcesData::Unload();
    }

    // A unit of the template at `at`, not yet spawned.
    static GameObject* Unit(const char* templateName, Vector3 at = {0, 0, 0}) {
        GameObject* o = Templates::Instantiate(templateName, at);
        EXPECT_NE(o, nullptr) << templateName;
        return o;
    }
    // The same, spawned as a plain spawner does.
    static GameObject* Spawned(const char* templateName, Vector3 at = {0, 0, 0}) {
        GameObject* o = Unit(templateName, at);
        if (o)
            o->GetComponent<ObjectInit>()->Init();
        return o;
    }

    static GameObject* Foe(Vector3 at, float maxHp = 1e7f) {
        auto stats = HpStats(maxHp);
        stats->timeAttack = 1;
        GameObject* o = UnitObject("Foe", 8, at, std::move(stats));
        o->AddComponent<StandingFoeAttack>();
        return IntoPlay(o);
    }

    static AttackData* Stats(GameObject* unit) { return unit->GetComponent<Base_Data>()->current<AttackData>(); }

    static float TrackSpeed(GameObject* unit, int track) {
        BaseAnimate* a = unit->GetComponentInChildren<BaseAnimate>(true);
        SkeletonAnimation* s = a ? a->skeletonAnimation() : nullptr;
        TrackEntry* e = s ? s->state().GetCurrent(track) : nullptr;
        return e ? e->timeScale : 0;
    }

    static std::vector<nlohmann::json> Events(std::string_view type) { return EventLog::OfType(type); }

    TestDriver driver;
    std::vector<std::string> errors;

private:
    LogRecorder m_errorLog{errors};
};

} // namespace lw::test
