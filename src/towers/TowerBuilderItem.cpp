/*
 * Runs one button of the build ring, from filling it with a tower kind to paying for the finished
 * tower. A tap only goes to the table, which answers with Select(bool) and Try on the first tap
 * and with Action on the second. canBuild is the one test behind the grey look, the preview and
 * the build, so the three follow the same rule.
 */
#include "towers/TowerBuilderItem.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/TowerDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"
#include "towers/Tower.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"

#include <string>

namespace lw {

void TowerBuilderItem::Awake() {
    GameObject* parent = gameObject()->parent();
    // The search begins at the parent; a button without one gets an empty handle, and its taps
    // then do nothing.
    builderTable = Handle<TowerBuilderTable>(parent ? parent->GetComponentInParent<TowerBuilderTable>(true) : nullptr);
}

void TowerBuilderItem::Start() {
    // Outside a battle there is no gold to follow.
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onMoneyChanged.Add(this, [this](int) { SetState(); });
    SetState();
}

int TowerBuilderItem::price() const {
    return m_towerDatabase ? m_towerDatabase->price() : 0;
}

bool TowerBuilderItem::canBuild() const {
    return m_towerDatabase && open && GamePlay_Data::Money() >= price();
}

void TowerBuilderItem::Setup(const TowerDatabase* database, bool isOpen) {
    // A null database hides the button but still overwrites the fields below, so canBuild turns
    // false and price 0.
    gameObject()->SetActive(database != nullptr);
    open = isOpen;
    m_towerDatabase = database;
    if (!database)
        return;
    if (Image* i = icon.Get())
        i->sprite = database->icon;
    if (Text* t = priceText.Get())
        t->text = std::to_string(database->price());
    Select(false);
    // Has to follow the assignments of open and m_towerDatabase, because canBuild reads both.
    SetState();
    if (GameObject* lock = lockObj.Get())
        lock->SetActive(!open);
}

void TowerBuilderItem::SetState() {
    ImageMaterial* m = iconMaterial.Get();
    if (!m)
        return;
    // Gold equal to the price is enough: at a price of 100, 99 gold gives 1 and 0.7, and 100 gold
    // gives 0 and 1.
    bool can = canBuild();
    m->SetFloat("_EffectAmount", can ? 0.f : 1.f);
    m->SetFloat("_BrightnessAmount", can ? 1.f : 0.7f);
}

void TowerBuilderItem::Select() {
    if (TowerBuilderTable* t = builderTable.Get())
        t->SelectBuilderItem(this);
}

void TowerBuilderItem::Select(bool value) {
    selected = value;
    if (GameObject* frame = selectObj.Get())
        frame->SetActive(value);
}

void TowerBuilderItem::Try(bool show) {
    TowerPoint* point = towerPoint.Get();
    if (!show) {
        // No canBuild test here, so a preview can be withdrawn even when the gold has dropped
        // since it was shown.
        if (point)
            point->TryTower(nullptr);
        return;
    }
    if (!canBuild()) {
        BattleServices().PlaySound("click_fail");
        return;
    }
    if (point)
        point->TryTower(m_towerDatabase);
}

void TowerBuilderItem::Action() {
    TowerPoint* point = towerPoint.Get();
    if (!canBuild() || !point) {
        BattleServices().PlaySound("click_fail");
        return;
    }
    // Read before Build, so the amount taken and the amount recorded are the same number.
    int cost = price();
    Tower* tower = point->Build(*m_towerDatabase);
    if (!tower) {
        BattleServices().PlaySound("click_fail");
        return;
    }
    GamePlay_Data::ChangeMoney(-cost);
    BattleServices().PlaySound("shovel");
    TowerEvents::Record("tower_built", *point, tower, cost);
}

} // namespace lw
