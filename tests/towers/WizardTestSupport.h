#pragma once
// One tower point (the game's own template) under a point manager, the
// wizard kind built from the game's own tower, ball and skeleton assets
// with fixture stats, a pool of the effects a build and a hit show, and
// targets made the way unit templates are. No battle scene around it, so
// the wizard can be driven cast by cast.
//
// Fixture stats: every level hits for 100 every 1.5 s with range 3 and
// burns for 10 over 3 s; the branch levels heal 50 and hurt for 40 within
// 2 of the point every 2 s; branch 1 has two nodes, branch 2 two.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/TargetManager.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "data/WizardDatabase.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/testing/TestDriver.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "towers/Tower.h"
#include "towers/TowerComponents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerWizard_Attack.h"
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

inline constexpr int kWizardEnemyLayer = 8;
inline constexpr int kWizardAllyLayer = 9;

class WizardTest : public ::testing::Test {
protected:
    WizardTest() {
        PrepareTowerScene(7);
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        m_errorLog.Listen(LogLevel::Error);
        InstallWizard();
        MakePool();
        point = MakeTowerPoint();
        driver.Step();
    }
    ~WizardTest() override {
        m_errorLog.Stop();
        EventLog::SetCapture(false);
        EventLog::ClearCaptured();
        ResourcesData::Unload();
        TimeGame::SetTimeScale(1);
    }

    WizardDatabase& Wizard() { return *m_wizard; }

    // A wizard on the point at `level` (built at once on stage 1), one frame on.
    Tower* BuildWizard(TowerLevel level = {1, 0, 0}) { return BuildTowerAt(driver, *point, Wizard(), level); }

    static TowerWizard_Attack* ElementOf(Tower* tower) { return ElementAs<TowerWizard_Attack>(tower); }

    // A standing unit with the shared status effects.
    GameObject* Enemy(Vector2 at, float hp = 1e6f) {
        return IntoPlay(UnitObject("Enemy", kWizardEnemyLayer, {at.x, at.y, at.y}, HpStats(hp)));
    }
    GameObject* Ally(Vector2 at, float hp = 1000) {
        return IntoPlay(UnitObject("Ally", kWizardAllyLayer, {at.x, at.y, at.y}, HpStats(hp)));
    }

    static size_t Flying(const char* templateName) { return FlyingShots(templateName); }
    template <class T> static std::vector<T*> Shots(const char* templateName) { return ActiveShots<T>(templateName); }
    static float Hp(GameObject* unit) { return unit->GetComponent<Base_Healthy>()->hp; }
    static size_t Actions(std::string_view action) {
        size_t n = 0;
        for (const nlohmann::json& e : EventLog::OfType("tower_action"))
            n += e["action"] == action;
        return n;
    }

    TestDriver driver;
    TowerPoint* point = nullptr;
    std::vector<std::string> errors;

private:
    void InstallWizard() {
        auto res = std::make_unique<ResourcesData>();
        auto kind = TowerDatabase::Make(TowerID::wizard);
        kind->towerID = TowerID::wizard;
        kind->source = "Tower_wizard";
        kind->combine = true;
        auto fill = [](std::vector<std::unique_ptr<BaseData>>& list, int count) {
            for (int i = 0; i < count; ++i) {
                auto t = std::make_unique<TowerWizardData>();
                t->price = 100;
                t->range = 3;
                t->timeAttack = 1.5f;
                t->damage = 100;
                t->damageBurn = 10;
                t->timeBurn = 3;
                t->timeGhostAction = 4;
                t->timeHypnosis = 2;
                t->timeChicken = 3;
                t->rangeHeal = 2;
                t->damageHeal = 50;
                t->timeHealAction = 2;
                t->damageAOE = 40;
                list.push_back(std::move(t));
            }
        };
        fill(kind->dataNormals, 3);
        fill(kind->dataBranch1, 2);
        fill(kind->dataBranch2, 2);
        m_wizard = dynamic_cast<WizardDatabase*>(kind.get());
        res->towerDatabases.push_back(std::move(kind));
        ResourcesData::Install(std::move(res));
    }
    void MakePool() {
        GameObject* templates = CreateObject("PoolTemplates", nullptr, false);
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* pool = o->AddComponent<PoolingManager>();
        for (const char* n : {"Building", "BuildComplete", "SpeedTowerPop", "DamageTowerPop", "Hit", "CritPop",
                              "HeadshotPop", "Immunity", "Burn", "Heal"})
            pool->sources.push_back(ObjectHandle(CreateObject(n, templates)));
        o->SetActive(true);
    }

    WizardDatabase* m_wizard = nullptr;
    LogRecorder m_errorLog{errors};
};

} // namespace lw::test
