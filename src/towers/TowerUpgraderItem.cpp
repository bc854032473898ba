/*
 * Shows one tower's upgrade state on its button and carries the upgrade out. Setup() binds the
 * tower and its point, and the other methods work through those two handles, so a tower that is
 * gone leaves the button inactive. Select() previews the next level or opens the branch buttons;
 * Action() levels the tower up, takes the gold and then binds again to refresh the look. From
 * level 3 the branch items take over and this button no longer buys anything itself.
 */
#include "towers/TowerUpgraderItem.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"
#include "towers/Tower.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/TowerBranchUpgradeItem.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerUpgraderTable.h"

#include <string>

namespace lw {

void TowerUpgraderItem::Start() {
    // Outside a battle there is no gold to follow.
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onMoneyChanged.Add(this, [this](int) { SetState(); });
    SetState();
}

// Empty when there is no tower or the tower gives no price for the upgrade; callers treat an empty
// price as not for sale, not as free.
std::optional<int> TowerUpgraderItem::price() const {
    const Tower* t = tower.Get();
    return t ? t->GetPriceUpgrade(0) : std::nullopt;
}

bool TowerUpgraderItem::extra() const {
    const Tower* t = tower.Get();
    return t && t->Level().level > 2;
}

bool TowerUpgraderItem::activate() const {
    if (!tower.Get())
        return false;
    // Tested before the price, because from level 3 the button only opens the branches and needs
    // no gold.
    if (extra())
        return true;
    std::optional<int> p = price();
    return p && GamePlay_Data::Money() >= *p;
}

bool TowerUpgraderItem::branchActivate() const {
    const GameObject* b = branchObj.Get();
    return b && b->activeSelf();
}

GameObject* TowerUpgraderItem::GetItemBranchUpgrader(int branch) const {
    // Branches count from 1, so branch 2 is branchUpgraders[1]; a number outside the list gives
    // null.
    if (branch < 1 || branch > int(branchUpgraders.size()))
        return nullptr;
    TowerBranchUpgradeItem* b = branchUpgraders[size_t(branch - 1)].Get();
    return b ? b->gameObject() : nullptr;
}

void TowerUpgraderItem::Setup(Tower* value, TowerPoint* point) {
    // Both handles are set before anything else, since price(), ExtraSetup() and SetState() below
    // read them. A null tower hides the button.
    tower = Handle<Tower>(value);
    towerPoint = Handle<TowerPoint>(point);
    gameObject()->SetActive(value != nullptr);
    if (!value)
        return;
    const TowerDatabase* db = value->database();
    const int level = value->Level().level;
    if (Image* i = icon.Get())
        i->sprite = db ? db->icon : std::string();
    if (Text* t = priceText.Get()) {
        std::optional<int> p = price();
        t->text = level < 3 ? (p ? std::to_string(*p) : std::string()) : std::string("Extra");
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        if (GameObject* pip = nodes[i].Get())
            pip->SetActive(int(i) < level);
    // Below level 3 the branch items are given a null tower, so they do not keep one from an
    // earlier Setup().
    ExtraSetup(level >= 3 ? value : nullptr);
    SetState();
}

void TowerUpgraderItem::ExtraSetup(Tower* value) {
    Handle<TowerUpgraderItem> self(this);
    Handle<Tower> held(value);
    for (const Handle<TowerBranchUpgradeItem>& h : branchUpgraders)
        if (TowerBranchUpgradeItem* b = h.Get()) {
            b->Setup(value, towerPoint.Get());
            // After a branch item acts, all branch items are set up again, as one purchase can
            // change what the others show. The handles keep the callback harmless if this button
            // or the tower has gone by then.
            b->onAction = [self, held] {
                if (TowerUpgraderItem* i = self.Get())
                    i->ExtraSetup(held.Get());
            };
        }
}

void TowerUpgraderItem::SetState() {
    ImageMaterial* m = iconMaterial.Get();
    if (!m)
        return;
    bool on = activate();
    m->SetFloat("_EffectAmount", on ? 0.f : 1.f);
    m->SetFloat("_BrightnessAmount", on ? 1.f : 0.7f);
}

void TowerUpgraderItem::CloseInformation() {
    if (TowerBaseUpgradeInformation* p = towerInformation.Get())
        p->Close();
    if (TowerBaseUpgradeInformation* p = trooperInformation.Get())
        p->Close();
}

void TowerUpgraderItem::Select(bool value) {
    // Closes both panels first, so changing the selection cannot leave an old one open.
    CloseInformation();
    Tower* t = tower.Get();
    TowerPoint* point = towerPoint.Get();
    if (value && t) {
        // From level 3 the choice lies between branches, so there is no single next range or panel
        // to preview.
        if (t->Level().level >= 3) {
            if (GameObject* b = branchObj.Get())
                b->SetActive(true);
            return;
        }
        if (point)
            if (std::optional<float> r = t->GetRangeUpgrade(0))
                point->ActiveNextRange(*r);
        if (const TowerDatabase* db = t->database()) {
            // Towers of the trooper kind have their own panel; the others share towerInformation.
            TowerBaseUpgradeInformation* panel =
                db->towerID == TowerID::trooper ? trooperInformation.Get() : towerInformation.Get();
            if (panel) {
                panel->Setup(*db, t->GetNextLevel(0));
                panel->SetTarget(gameObject(), RingOf());
            }
        }
    } else {
        // Also reached when selecting without a tower: it hides the branches and resets the range
        // preview to 0.
        if (GameObject* b = branchObj.Get())
            b->SetActive(false);
        if (point)
            point->ActiveNextRange(0);
    }
    UpgraderItem::Select(value);
}

void TowerUpgraderItem::Action() {
    Tower* t = tower.Get();
    TowerPoint* point = towerPoint.Get();
    if (!t || !point)
        return;
    if (!activate()) {
        BattleServices().PlaySound("click_fail");
        return;
    }
    if (t->Level().level < 3) {
        std::optional<int> cost = price();
        // Cost and range are read before LevelUp(), because afterwards they would describe the new
        // level.
        float oldRange = point->range();
        // Without a price LevelUp() is not tried, and if it fails no gold has been taken yet.
        if (!cost || !t->LevelUp()) {
            BattleServices().PlaySound("click_fail");
            return;
        }
        // A kind may replace the tower on an upgrade; the tower then left the point.
        const bool stays = point->Holds(t);
        GamePlay_Data::ChangeMoney(-*cost);
        TowerEvents::Record("tower_upgraded", *point, t, *cost);
        BattleServices().PlaySound("upgrade_tower_complete");
        // From here on t no longer belongs to this point, so the effect is placed on the point,
        // and the range animation and Setup() are skipped.
        if (!stays) {
            TowerPointManager::GetPooled("UpgradeComplete", point->gameObject(), {0, 0, -0.1f});
            return;
        }
        point->ActiveRangeScaler(oldRange);
        TowerPointManager::GetPooled("UpgradeComplete", t->gameObject(), {0, 0, -0.1f});
        // True when this upgrade went from level 2 to 3. The table dropped the selection before
        // calling Action(), so this call selects the button afresh and opens the branches at once.
        if (extra())
            if (TowerUpgraderTable* table = upgraderTable.Get())
                table->SelectUpgradeItem(this);
    }
    Setup(t, point);
}

} // namespace lw
