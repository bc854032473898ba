#pragma once
// The archers' fixture (one real tower point under a point manager, no
// battle scene) with the turret kind from the game's own tower, shell,
// rocket and skeleton assets and fixture stats in place of the archer.
//
// Fixture stats: every level hits for 100 every 1.5 s; ranges 3, 3.2, 3.4
// on the normal levels, 3 on both nodes of each branch; rockets of 200
// every 8 s, a bombardment of 300 every 10 s stunning 2 s (4 s at the last
// node of branch 2). Skill chances 0 until a test sets them.

#include "data/TurretDatabase.h"
#include "towers/ArcherTestSupport.h"
#include "towers/TowerTurret_Attack.h"

namespace lw::test {

class TurretTest : public ArcherTest {
protected:
    TurretTest() {
        auto res = std::make_unique<ResourcesData>();
        auto kind = TowerDatabase::Make(TowerID::turret);
        kind->towerID = TowerID::turret;
        kind->source = "Tower_turret";
        kind->combine = true;
        auto fill = [](std::vector<std::unique_ptr<BaseData>>& list, std::vector<float> ranges) {
            for (float range : ranges) {
                auto t = std::make_unique<TowerTurretData>();
                t->price = 80;
                t->range = range;
                t->timeAttack = 1.5f;
                t->damage = 100;
                t->timeRocketAction = 8;
                t->damageRocket = 200;
                t->timeAroundAction = 10;
                t->damageAround = 300;
                t->timeSun = 2;
                t->timeSunLastBranch = 4;
                list.push_back(std::move(t));
            }
        };
        fill(kind->dataNormals, {3, 3.2f, 3.4f});
        fill(kind->dataBranch1, {3, 3});
        fill(kind->dataBranch2, {3, 3});
        m_turret = dynamic_cast<TurretDatabase*>(kind.get());
        m_turret->ratioDamageAbility1 = 1.5f;
        m_turret->ratioRangeExplosiveAbility2 = 1.3f;
        m_turret->timeStunAbility3 = 1.5f;
        res->towerDatabases.push_back(std::move(kind));
        ResourcesData::Install(std::move(res));
        // The pop of the stack bonus, among the point manager's effects.
        damagePop = CreateObject("DamageTowerPop", CreateObject("TurretPopTemplates", nullptr, false));
        TowerPointManager::Instance()->sources.push_back(ObjectHandle(damagePop));
    }

    TurretDatabase& Turret() { return *m_turret; }

    // A turret on the point at `level` with the skills bought up to `skill`, one frame on.
    Tower* BuildTurret(TowerLevel level = {1, 0, 0}, int skill = 0) {
        Turret().SetSkillLevel(skill);
        Tower* tower = point->Build(Turret());
        EXPECT_NE(tower, nullptr);
        if (tower && !(level == TowerLevel{1, 0, 0})) {
            EXPECT_TRUE(tower->tower_Data->SetLevel(level));
        }
        driver.Step();
        return tower;
    }

    static TowerTurret_Attack* TurretElement(Tower* tower) {
        auto* attack = tower->gameObject()->GetComponent<Tower_Attack>();
        return attack ? dynamic_cast<TowerTurret_Attack*>(attack->element.Get()) : nullptr;
    }

    GameObject* damagePop = nullptr;

private:
    TurretDatabase* m_turret = nullptr;
};

} // namespace lw::test
