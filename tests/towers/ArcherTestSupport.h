#pragma once
// One tower point (the game's own template) under a point manager, the
// archer kind built from the game's own tower, arrow and skeleton assets
// with fixture stats, a pool of the effects a build and a hit show, and
// targets made the way enemy templates are. No battle scene around it, so
// the archers can be driven shot by shot.
//
// Fixture stats: levels cost 70, 105, 150 with ranges 3, 3.5, 4; branch 1
// has two nodes, branch 2 one; every level hits for 100 every 1.5 s.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/state/GamePlay_Data.h"
#include "data/ArcherDatabase.h"
#include "data/EnemyData.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/testing/TestDriver.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "towers/SoldierArcher_Attack.h"
#include "towers/Tower.h"
#include "towers/TowerArcher_Attack.h"
#include "towers/TowerComponents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"

#include "battle/UnitObject.h"
#include "support/LogRecorder.h"
#include "towers/PooledShots.h"
#include "towers/TowerKindSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::test {

inline constexpr int kArcherTargetLayer = 8;

class ArcherTest : public ::testing::Test {
protected:
    ArcherTest() {
        PrepareTowerScene(5);
        m_errorLog.Listen(LogLevel::Error);
        InstallArcher();
        MakePool();
        point = MakeTowerPoint();
        driver.Step();
    }
    ~ArcherTest() override {
        m_errorLog.Stop();
        ResourcesData::Unload();
        TimeGame::SetTimeScale(1);
    }

    ArcherDatabase& Archer() { return *m_archer; }

    // An archer on the point at `level` (built at once on stage 1), one frame on.
    Tower* BuildArcher(TowerLevel level = {1, 0, 0}) { return BuildTowerAt(driver, *point, Archer(), level); }

    static TowerArcher_Attack* ElementOf(Tower* tower) { return ElementAs<TowerArcher_Attack>(tower); }
    static SoldierArcher_Attack* FirstSoldier(Tower* tower) { return ElementOf(tower)->soldiersFront[0].Get(); }

    // A standing enemy-like unit; `rootable` gives it the shared status effects.
    GameObject* Target(Vector2 at, bool rootable = false, float hp = 1e6f) {
        return IntoPlay(
            UnitObject("Target", kArcherTargetLayer, {at.x, at.y, at.y}, HpStats(hp), {0.4f, 0.4f}, rootable));
    }

    static size_t Flying(const char* templateName) { return FlyingShots(templateName); }
    template <class T> static std::vector<T*> Shots(const char* templateName) { return ActiveShots<T>(templateName); }
    static float Hp(GameObject* unit) { return unit->GetComponent<Base_Healthy>()->hp; }

    TestDriver driver;
    TowerPoint* point = nullptr;
    std::vector<std::string> errors;

private:
    void InstallArcher() {
        auto res = std::make_unique<ResourcesData>();
        auto kind = TowerDatabase::Make(TowerID::archer);
        kind->towerID = TowerID::archer;
        kind->source = "Tower_archer";
        auto fill = [](std::vector<std::unique_ptr<BaseData>>& list, std::vector<std::pair<int, float>> levels) {
            for (auto [price, range] : levels) {
                auto t = std::make_unique<TowerData>();
                t->price = price;
                t->range = range;
                t->timeAttack = 1.5f;
                t->damage = 100;
                list.push_back(std::move(t));
            }
        };
        fill(kind->dataNormals, {{70, 3}, {105, 3.5f}, {150, 4}});
        fill(kind->dataBranch1, {{200, 4.5f}, {250, 5}});
        fill(kind->dataBranch2, {{300, 5.5f}});
        m_archer = dynamic_cast<ArcherDatabase*>(kind.get());
        res->towerDatabases.push_back(std::move(kind));
        ResourcesData::Install(std::move(res));
    }
    void MakePool() {
        GameObject* templates = CreateObject("PoolTemplates", nullptr, false);
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* pool = o->AddComponent<PoolingManager>();
        for (const char* n :
             {"Building", "BuildComplete", "RangeTowerPop", "Hit", "CritPop", "HeadshotPop", "Rope", "Immunity"})
            pool->sources.push_back(ObjectHandle(CreateObject(n, templates)));
        o->SetActive(true);
    }

    ArcherDatabase* m_archer = nullptr;
    LogRecorder m_errorLog{errors};
};

} // namespace lw::test
