#pragma once
// What the fixtures of the tower kinds share: the battle's components and
// state for a scene without the battle around it, one tower point, a tower
// built on it at a level, and the element its attack fires through.

#include "battle/BattleComponents.h"
#include "battle/core/TargetManager.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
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
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>

namespace lw::test {

// The components registered, a store in memory, time at scale 1, normal
// stage 1 and the game's random sources seeded with `seed`.
inline void PrepareTowerScene(int seed) {
    RegisterShellComponents();
    RegisterBattleComponents();
    RegisterTowerComponents();
    SetPrefs(MakeMemoryPrefStore());
    TimeGame::SetTimeScaleAds(1);
    TimeGame::SetTimeScale(1);
    TargetManager::Clear();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::stageSelect = 1;
    Random::SeedAll(seed);
}

// The battle's state object and one tower point of the game's own template
// ("TowerPoint (1)" at (-4, 0)) under a point manager.
inline TowerPoint* MakeTowerPoint() {
    CreateObject("GamePlay")->AddComponent<GamePlay_Data>();
    GameObject* holder = CreateObject("Towers", nullptr, false);
    holder->AddComponent<TowerPointManager>();
    GameObject* p = Templates::Instantiate("TowerPoint", Vector3{-4, 0, 0}, holder);
    p->name = "TowerPoint (1)";
    holder->SetActive(true);
    return p->GetComponent<TowerPoint>();
}

// A tower of `kind` on `point` at `level` (built at once on stage 1), one
// frame on: the tower attack takes its level object when it starts.
inline Tower* BuildTowerAt(TestDriver& driver, TowerPoint& point, const TowerDatabase& kind, TowerLevel level) {
    Tower* tower = point.Build(kind);
    EXPECT_NE(tower, nullptr);
    if (tower && !(level == TowerLevel{1, 0, 0})) {
        EXPECT_TRUE(tower->tower_Data->SetLevel(level));
    }
    driver.Step();
    return tower;
}

// Installs the content of one tower kind: the definition of `id` from the
// template `source`, combining, with three normal levels and two nodes on
// each branch, each level a fresh Data that `stats` fills. The definition
// is returned as a D for the test to change.
template <class D, class Data> D* InstallKind(TowerID id, const char* source, void (*stats)(Data&)) {
    auto res = std::make_unique<ResourcesData>();
    auto kind = TowerDatabase::Make(id);
    kind->towerID = id;
    kind->source = source;
    kind->combine = true;
    for (auto* list : {&kind->dataNormals, &kind->dataBranch1, &kind->dataBranch2})
        for (int i = 0; i < (list == &kind->dataNormals ? 3 : 2); ++i) {
            auto level = std::make_unique<Data>();
            stats(*level);
            list->push_back(std::move(level));
        }
    D* installed = dynamic_cast<D*>(kind.get());
    res->towerDatabases.push_back(std::move(kind));
    ResourcesData::Install(std::move(res));
    return installed;
}

// A pool of placeholder effects of these names (the pops, hits and status
// looks a tower and its targets show).
inline void MakeEffectPool(std::initializer_list<const char*> names) {
    GameObject* templates = CreateObject("PoolTemplates", nullptr, false);
    GameObject* o = CreateObject("Pooling", nullptr, false);
    auto* pool = o->AddComponent<PoolingManager>();
    for (const char* n : names)
        pool->sources.push_back(ObjectHandle(CreateObject(n, templates)));
    o->SetActive(true);
}

// How many of the captured "tower_action" events name `action`.
inline size_t TowerActions(std::string_view action) {
    size_t n = 0;
    for (const nlohmann::json& e : EventLog::OfType("tower_action"))
        n += e["action"] == action;
    return n;
}

// The element of the tower's active level as an E, or null.
template <class E> E* ElementAs(Tower* tower) {
    auto* attack = tower ? tower->gameObject()->GetComponent<Tower_Attack>() : nullptr;
    return attack ? dynamic_cast<E*>(attack->element.Get()) : nullptr;
}

} // namespace lw::test
