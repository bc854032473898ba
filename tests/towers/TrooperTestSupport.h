#pragma once
// A barracks kind for the tower fixtures, with stand-in soldiers.

#include "data/AttackData.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "data/TrooperDatabase.h"
#include "platform/Assets.h"
#include "platform/Templates.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace lw::test {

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
    const std::filesystem::path root(Assets::Root());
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
        std::ofstream(root / "templates" / "test" / ("Soldier" + std::to_string(i) + ".json"))
            << R"({"name": "Soldier", "layer": 9, "components": [
               {"type": "ObjectInit"}, {"type": "Body"},
               {"type": "Base_Data", "data": {"kind": "AttackData", "maxHp": 100, "timeAttack": 1}},
               {"type": "Base_Healthy"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}, )"
            << soldierComponents << R"(,
               {"type": "SoldierGetMovement", "selectObj": "Select"}],
               "children": [{"name": "Select", "active": false}]})";
    }
    ResourcesData::Instance()->towerDatabases.push_back(std::move(d));
    GameDatas::SetTowersUsed({TowerID::trooper, TowerID::archer});
    std::filesystem::create_symlink(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "Tower_trooper.json",
                                    root / "templates" / "Tower_trooper.json");
    Templates::ClearCache();
    return *trooper;
}

} // namespace lw::test
