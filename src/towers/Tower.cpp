/*
 * Turns the level held by Tower_Data and the stats of its TowerDatabase into prices, ranges and
 * upgrade decisions for one tower. The queries keep no copy of the level but go through tower_Data
 * on each call, so that handle must be set, by Awake at the latest. Questions about the next level
 * ask GetNextLevel for a triple and then look up its stats; UpgradeBranch tests that same triple
 * before it changes anything. The skill level is the one value cached here, and InitTower
 * refreshes it.
 */
#include "towers/Tower.h"

#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"
#include "towers/TowerElement_Attack.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"

namespace lw {

// A handle assigned beforehand is kept; the component lookup only fills an empty one.
void Tower::Awake() {
    if (!tower_Data.Get())
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponent<Tower_Data>());
}

// Without data the level is 0, which makes cost() return 0 and UpgradeBranch refuse.
TowerLevel Tower::Level() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->level() : TowerLevel{0, 0, 0};
}

const TowerDatabase* Tower::database() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->database : nullptr;
}

TowerPoint* Tower::towerPoint() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->towerPoint.Get() : nullptr;
}

float Tower::range() const {
    const Tower_Data* d = tower_Data.Get();
    const TowerData* s = d ? d->stats() : nullptr;
    return s ? s->range : 0;
}

float Tower::originRange() const {
    // Looks up level 1 directly, so the answer does not depend on the level the tower has now.
    const TowerData* s = Tower_Data::GetStats(database(), {1, 0, 0});
    return s ? s->range : 0;
}

TowerLevel Tower::GetNextLevel(int branch) const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->GetNextLevel(branch) : TowerLevel{1, 0, 0};
}

std::optional<int> Tower::GetPriceUpgrade(int branch) const {
    const TowerData* s = Tower_Data::GetStats(database(), GetNextLevel(branch));
    if (!s)
        return std::nullopt;
    return s->price;
}

std::optional<float> Tower::GetRangeUpgrade(int branch) const {
    const TowerData* s = Tower_Data::GetStats(database(), GetNextLevel(branch));
    if (!s)
        return std::nullopt;
    return s->range;
}

bool Tower::IsMaxBranch(int branch) const {
    TowerLevel l = Level();
    if (branch == 0)
        return l.level >= 3;
    const TowerDatabase* db = database();
    if (!db || (branch != 1 && branch != 2))
        return false;
    return l.level == 4 && l.branch == branch && l.node >= db->GetMaxNode(branch);
}

int Tower::cost() const {
    TowerLevel l = Level();
    const TowerDatabase* db = database();
    if (l.level < 1 || !db)
        return 0;
    int total = 0;
    // The loop stops at 3 because level 4 is priced by node: at (4,2,2) the total takes levels 1,
    // 2 and 3, then nodes 1 and 2 of branch 2. A level without stats adds nothing.
    for (int i = 1; i <= std::min(l.level, 3); ++i)
        if (const TowerData* s = Tower_Data::GetStats(db, {i, 0, 0}))
            total += s->price;
    if (l.level == 4)
        for (int j = 1; j <= l.node; ++j)
            if (const TowerData* s = Tower_Data::GetStats(db, {4, l.branch, j}))
                total += s->price;
    return total;
}

bool Tower::CanUpgradeWith(int gold) const {
    if (IsMaxBranch(1) || IsMaxBranch(2))
        return false;
    auto affordable = [&](int branch) {
        std::optional<int> price = GetPriceUpgrade(branch);
        // A missing price counts as not affordable; gold equal to the price is enough.
        return price && gold >= *price;
    };
    TowerLevel l = Level();
    if (l.level < 3)
        return affordable(0);
    if (l.level == 3)
        return affordable(1) || affordable(2);
    return affordable(l.branch);
}

bool Tower::canUpgrade() const {
    return CanUpgradeWith(GamePlay_Data::Money());
}

void Tower::SetBranch(int branch) {
    if (Tower_Data* d = tower_Data.Get())
        d->SetBranch(branch);
}

bool Tower::LevelUp() {
    Tower_Data* d = tower_Data.Get();
    return d && d->LevelUp();
}

bool Tower::UpgradeBranch(int branch) {
    TowerLevel l = Level();
    if (l.level < 3 || (l.level == 4 && l.branch != branch))
        return false;
    // Tested before SetBranch, so that a level without stats is refused while the branch is still
    // untouched.
    if (!Tower_Data::HasData(database(), GetNextLevel(branch)))
        return false;
    SetBranch(branch);
    // This call is virtual, so a derived tower's own LevelUp runs here too.
    return LevelUp();
}

void Tower::Construction(bool value) {
    if (GameObject* o = constructionObj.Get())
        o->SetActive(value);
    if (GameObject* o = towerObj.Get())
        o->SetActive(!value);
}

void Tower::RefreshSkillLevel() {
    const TowerDatabase* d = database();
    m_skillLevel = d ? d->skillLevel() : 0;
}

void Tower::InitTower() {
    // Read before the fan-out, so that whatever Init starts already finds the current skill level.
    RefreshSkillLevel();
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->Init();
}

void Tower::DestroyTower() {
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
}

void Tower::Try() {
    if (Tower_Data* d = tower_Data.Get())
        d->Init();
}

bool Tower::playable() const {
    const Tower_Attack* attack = gameObject()->GetComponent<Tower_Attack>();
    if (!attack || attack->levelNormals.empty())
        return false;
    // One empty handle or one level object without an element is enough for false. Inactive
    // children are searched too, so levels not shown at present count as well.
    for (const ObjectHandle& h : attack->levelNormals) {
        GameObject* o = h.Get();
        if (!o || !o->GetComponentInChildren<TowerElement_Attack>(true))
            return false;
    }
    return true;
}

} // namespace lw
