#pragma once
// The soldier-keeping kinds (the barracks, the alien tower) for the tower
// fixtures, with stand-in soldiers.

#include "TowerTestSupport.h"

#include "battle/HeroHudComponents.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/IMovement.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/ISoldierUnit.h"
#include "data/AlienDatabase.h"
#include "data/AttackData.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "data/TrooperDatabase.h"
#include "platform/Assets.h"
#include "platform/Templates.h"
#include "towers/TowerPoint_SoldierManager.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace lw::test {

// Stands where it is ordered (at once) and remembers its tower.
class TestSoldier final : public Component, public IObjectInit, public ISoldierUnit, public IMovement {
public:
    int inits = 0;
    int orders = 0;
    Vector3 stand{};
    ISoldierTower* tower = nullptr;
    ISoldierRally* rally = nullptr;

    void Init() override {
        ++inits;
        orders = 0;
        stand = transform().position();
    }
    void SetTower(ISoldierRally* r, ISoldierTower* t) override {
        rally = r;
        tower = t;
    }
    Vector3 standPoint() const override { return stand; }
    void SetStandPoint(Vector3 p) override { stand = p; }
    void SetDestination(Vector3 goal, MoveCallback cb, float) override {
        ++orders;
        stand = goal;
        transform().SetLocalPosition(goal);
        if (cb)
            cb(true);
    }
    bool CanMove() override { return true; }
};

// Holds whatever target the test gives it: it never runs its own choice.
class TestSoldierAttack final : public Base_Attack {
public:
    bool canAttack() const override { return false; }
    void DiscoveredTarget(GameObject*) override { EndAttack(); }
    void IgnoreTarget() override {}
};

// Writes the stand-in soldier template "test/<name>": a unit with a body,
// health (max hp 100), a box, a selectable drag source and
// `soldierComponents` (a JSON list's elements).
inline void WriteTestSoldier(const std::string& name, const std::string& soldierComponents) {
    std::ofstream(std::filesystem::path(Assets::Root()) / "templates" / "test" / (name + ".json"))
        << R"({"name": "Soldier", "layer": 9, "components": [
           {"type": "ObjectInit"}, {"type": "Body"},
           {"type": "Base_Data", "data": {"kind": "AttackData", "maxHp": 100, "timeAttack": 1}},
           {"type": "Base_Healthy"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}, )"
        << soldierComponents << R"(,
           {"type": "SoldierGetMovement", "selectObj": "Select"}],
           "children": [{"name": "Select", "active": false}]})";
}

// Links a shipped tower template into the test assets.
inline void LinkTowerTemplate(const std::string& name) {
    const std::filesystem::path root(Assets::Root());
    std::filesystem::create_symlink(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / (name + ".json"),
                                    root / "templates" / (name + ".json"));
    Templates::ClearCache();
}

// Adds to the installed content a barracks (the real "Tower_trooper"
// template) whose `levels` normal levels cost 50 × i, reach 3 and respawn
// after 10 s; the soldier of level i is the test template "test/Soldier<i>"
// (stats: max hp 100 × i, one attack a second), a unit with a body, health,
// a box, a selectable drag source and `soldierComponents` (a JSON list's
// elements). The barracks and the archer are the lineup. Returns the kind
// for further settings.
inline TrooperDatabase& InstallTestTrooper(int levels, const std::string& soldierComponents) {
    auto d = TowerDatabase::Make(TowerID::trooper);
    auto* trooper = static_cast<TrooperDatabase*>(d.get());
    trooper->towerID = TowerID::trooper;
    trooper->source = "Tower_trooper";
    trooper->combine = true;
    for (int i = 1; i <= levels; ++i) {
        auto t = std::make_unique<TowerData>();
        t->price = 50 * i;
        t->range = 3;
        t->timeAttack = 10;
        trooper->dataNormals.push_back(std::move(t));
        trooper->soldierSourceNormals.push_back("test/Soldier" + std::to_string(i));
        auto s = std::make_unique<AttackData>();
        s->maxHp = 100.0f * float(i);
        s->timeAttack = 1;
        trooper->soldierDataNormals.push_back(std::move(s));
        WriteTestSoldier("Soldier" + std::to_string(i), soldierComponents);
    }
    ResourcesData::Instance()->towerDatabases.push_back(std::move(d));
    GameDatas::SetTowersUsed({TowerID::trooper, TowerID::archer});
    LinkTowerTemplate("Tower_trooper");
    return *trooper;
}

// Adds to the installed content an alien tower (the real "Tower_alien"
// template) whose three normal levels cost 50 × i, reach 3 and respawn after
// 10 s, with a branch of one node on each side; the soldier of level i is
// the test template "test/Alien<i>" (branches: "test/Alien4" and
// "test/Alien5"), written as InstallTestTrooper's. Returns the kind.
inline AlienDatabase& InstallTestAlien(const std::string& soldierComponents) {
    auto d = TowerDatabase::Make(TowerID::alien);
    auto* alien = static_cast<AlienDatabase*>(d.get());
    alien->towerID = TowerID::alien;
    alien->source = "Tower_alien";
    alien->combine = true;
    auto level = [](int price) {
        auto t = std::make_unique<TowerData>();
        t->price = price;
        t->range = 3;
        t->timeAttack = 10;
        return t;
    };
    for (int i = 1; i <= 3; ++i) {
        alien->dataNormals.push_back(level(50 * i));
        alien->soldierSourceNormals.push_back("test/Alien" + std::to_string(i));
    }
    alien->dataBranch1.push_back(level(200));
    alien->soldierSourceBranch1.push_back("test/Alien4");
    alien->dataBranch2.push_back(level(200));
    alien->soldierSourceBranch2.push_back("test/Alien5");
    for (int i = 1; i <= 5; ++i)
        WriteTestSoldier("Alien" + std::to_string(i), soldierComponents);
    ResourcesData::Instance()->towerDatabases.push_back(std::move(d));
    LinkTowerTemplate("Tower_alien");
    return *alien;
}

// The battle scene of the tower fixtures with the stand-in soldiers
// registered, for the soldier-keeping kinds' tests.
class SoldierTowerTest : public TowerBattleTest {
protected:
    SoldierTowerTest() {
        RegisterHeroHudComponents();
        ComponentRegistry::Register<TestSoldier>("TestSoldier");
        ComponentRegistry::Register<TestSoldierAttack>("TestSoldierAttack");
        Install();
    }

    static constexpr const char* kStandIn = R"({"type": "TestSoldierAttack"}, {"type": "TestSoldier"})";

    // A tower of `kind` built on the point; its squad manager of type Keeper.
    template <class Keeper> Keeper* BuildKeeper(TowerID kind, const char* pointName = kPoint2) {
        TowerPoint* p = Point(pointName);
        Tower* t = p ? p->Build(Db(kind)) : nullptr;
        EXPECT_NE(t, nullptr);
        return t ? t->gameObject()->GetComponent<Keeper>() : nullptr;
    }

    static TowerPoint_SoldierManager* Squad(const char* pointName = kPoint2) {
        TowerPoint* p = Point(pointName);
        return p ? p->gameObject()->GetComponent<TowerPoint_SoldierManager>() : nullptr;
    }
    static std::vector<GameObject*> Living(const std::vector<ObjectHandle>& list) {
        std::vector<GameObject*> out;
        for (const ObjectHandle& h : list)
            if (GameObject* o = h.Get(); o && o->activeInHierarchy())
                out.push_back(o);
        return out;
    }
    void Run(float seconds) { driver.AdvanceSeconds(seconds); }
};

} // namespace lw::test
