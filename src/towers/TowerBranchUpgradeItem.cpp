/*
 * Runs one branch button of the upgrade ring, from its look to the purchase. Setup binds a tower
 * and its point and draws what depends on the level, while SetState redraws only the icon's colour
 * and is called again whenever the gold changes. Select previews the next range and opens the
 * panel, and Action buys. They share the queries node, maxNode, usable, price and activate, which
 * read the tower's current level on each call; pips and price text, however, change only with
 * another Setup.
 */
#include "towers/TowerBranchUpgradeItem.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/Tower.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

#include <string>

namespace lw {

void TowerBranchUpgradeItem::Start() {
    // Outside a battle there is no gold to follow.
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onMoneyChanged.Add(this, [this](int) { SetState(); });
    SetState();
}

int TowerBranchUpgradeItem::node() const {
    const Tower* t = tower.Get();
    if (!t)
        return 0;
    TowerLevel l = t->Level();
    // A tower at (4,2,1) gives 0 to the button of branch 1 and 1 to that of branch 2.
    return l.level == 4 && l.branch == branch ? l.node : 0;
}

int TowerBranchUpgradeItem::maxNode() const {
    const Tower* t = tower.Get();
    return t && t->database() ? t->database()->GetMaxNode(branch) : 0;
}

bool TowerBranchUpgradeItem::usable() const {
    const Tower* t = tower.Get();
    if (!t)
        return false;
    TowerLevel l = t->Level();
    return l.level <= 3 || l.branch == branch;
}

std::optional<int> TowerBranchUpgradeItem::price() const {
    const Tower* t = tower.Get();
    return t && usable() ? t->GetPriceUpgrade(branch) : std::nullopt;
}

bool TowerBranchUpgradeItem::activate() const {
    if (!tower.Get() || !usable())
        return false;
    // Nothing is left to pay at the last node, so the button keeps its full colour whatever the
    // gold. Select and Action therefore test for the last node themselves.
    if (node() >= maxNode())
        return true;
    std::optional<int> p = price();
    return p && GamePlay_Data::Money() >= *p;
}

void TowerBranchUpgradeItem::Setup(Tower* value, TowerPoint* point) {
    tower = Handle<Tower>(value);
    towerPoint = Handle<TowerPoint>(point);
    // A null tower hides the button; both handles were replaced first, so no query still answers
    // for the former tower.
    gameObject()->SetActive(value != nullptr);
    if (!value)
        return;
    const bool use = usable();
    if (GameObject* o = activateObj.Get())
        o->SetActive(use);
    if (GameObject* o = deactivateObj.Get())
        o->SetActive(!use);
    const int n = node();
    const int m = maxNode();
    const TowerDatabase* db = value->database();
    if (Image* i = icon.Get()) {
        const std::vector<std::string>* icons =
            db ? (branch == 1 ? &db->iconUpgraderBranch1 : &db->iconUpgraderBranch2) : nullptr;
        // The first icon serves while nodes remain to be bought, the second once the branch is
        // finished. A list too short for the index gives an empty sprite name.
        size_t which = n < m ? 0 : 1;
        i->sprite = icons && which < icons->size() ? (*icons)[which] : std::string();
    }
    if (Text* t = priceText.Get()) {
        std::optional<int> p = price();
        t->text = !use ? std::string() : n < m ? (p ? std::to_string(*p) : std::string()) : std::string("Max");
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        if (GameObject* pip = nodes[i].Get())
            pip->SetActive(use && int(i) < n);
    // These pips mark positions the branch does not have: with three entries and m = 2, only the
    // one at index 2 shows.
    for (size_t i = 0; i < nodesDeactive.size(); ++i)
        if (GameObject* pip = nodesDeactive[i].Get())
            pip->SetActive(use && int(i) >= m);
    SetState();
}

void TowerBranchUpgradeItem::SetState() {
    if (Image* i = icon.Get())
        i->color = activate() ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

void TowerBranchUpgradeItem::CloseInformation() {
    if (TowerBaseUpgradeInformation* p = towerInformation.Get())
        p->Close();
    if (TowerBaseUpgradeInformation* p = trooperInformation.Get())
        p->Close();
}

void TowerBranchUpgradeItem::Select(bool value) {
    // Both panels close first, so one opened by an earlier selection does not stay when the method
    // returns early below.
    CloseInformation();
    Tower* t = tower.Get();
    TowerPoint* point = towerPoint.Get();
    if (value && t) {
        // An unusable or finished button stops here, before UpgraderItem::Select is reached.
        if (!usable() || node() >= maxNode())
            return;
        if (point)
            if (std::optional<float> r = t->GetRangeUpgrade(branch))
                point->ActiveNextRange(*r);
        if (const TowerDatabase* db = t->database()) {
            // The panel depends on the tower's kind: troopers have one of their own, and the other
            // kinds share the second.
            TowerBaseUpgradeInformation* panel =
                db->towerID == TowerID::trooper ? trooperInformation.Get() : towerInformation.Get();
            if (panel) {
                panel->Setup(*db, t->GetNextLevel(branch));
                panel->SetTarget(gameObject(), RingOf());
            }
        }
    } else if (point) {
        point->ActiveNextRange(0);
    }
    UpgraderItem::Select(value);
}

void TowerBranchUpgradeItem::Action() {
    Tower* t = tower.Get();
    TowerPoint* point = towerPoint.Get();
    if (!t || !point || !usable() || node() >= maxNode() || !activate())
        return;
    // The price, the old range and the node to be reached are all read before UpgradeBranch,
    // because afterwards the same queries would answer for the new level.
    std::optional<int> cost = price();
    if (!cost)
        return;
    float oldRange = point->range();
    const TowerDatabase* db = t->database();
    const int reached = t->GetNextLevel(branch).node;
    if (!t->UpgradeBranch(branch))
        return;
    // A kind may replace the tower on a branch; the tower then left the point.
    const bool stays = point->Holds(t);
    GamePlay_Data::ChangeMoney(-*cost);
    TowerEvents::Record("tower_upgraded", *point, t, *cost);
    // With two nodes on branch 1, buying node 1 plays branchLastSounds[0] and buying node 2 plays
    // the last-upgrade sound. That sound also serves when the list has no entry for the branch.
    if (db && reached < db->GetMaxNode(branch) && size_t(branch - 1) < db->branchLastSounds.size())
        BattleServices().PlaySound(db->branchLastSounds[size_t(branch - 1)]);
    else
        BattleServices().PlaySound("tower_last_upgrade");
    // A tower that left the point cannot carry the effect, so it is placed on the point's own
    // object; the range animation and onAction are skipped.
    if (!stays) {
        TowerPointManager::GetPooled("UpgradeComplete", point->gameObject(), {0, 0, -0.1f});
        return;
    }
    point->ActiveRangeScaler(oldRange);
    TowerPointManager::GetPooled("UpgradeComplete", t->gameObject(), {0, 0, -0.1f});
    if (onAction)
        onAction();
}

} // namespace lw
