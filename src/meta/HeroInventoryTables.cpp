/*
 * Turns one HeroDatabase entry into skill rows, skin cards and property texts, and carries the
 * player's taps back to that entry. The skill and skin tables keep the pointer given to Setup and
 * later taps read the hero afresh through it, so Setup has to come first. A skill tap goes from
 * the row through its callback to the table, which changes the hero and redraws at once. A skin
 * tap changes the hero and leaves the redraw to dispatcher events. The properties table keeps no
 * hero and asks GetData for the values on each Setup.
 */
#include "meta/HeroInventoryTables.h"

#include "data/EventDispatcher.h"
#include "data/GamePurchaser.h"
#include "data/HeroDatabase.h"
#include "data/TextIcon.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"
#include "shell/Extensions.h"
#include "shell/InfoPopup.h"
#include "shell/PoolingManager.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <any>
#include <cstdio>

namespace lw {
namespace {

void HeroTablesText(const Handle<Text>& h, std::string value) {
    if (Text* t = h.Get())
        t->text = std::move(value);
}

void HeroTablesGrey(const Handle<ImageMaterial>& h, bool grey) {
    if (ImageMaterial* m = h.Get())
        m->SetFloat("_EffectAmount", grey ? 1.0f : 0.0f);
}

// Opens the shared popup at the world position of `at`. When no popup comes back the tap has no
// effect.
void HeroTablesInfo(const GameObject* at, const std::string& title, const std::string& describe) {
    if (InfoPopup* popup = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup")) {
        const Vector3 p = at->transform().position();
        popup->Show(p.x, p.y, title, describe);
    }
}

} // namespace

void HeroInventorySkill::Setup(const std::string& iconSprite, int count, std::string name, std::string describeLong,
                               const std::string& sortDescribe, bool active, std::function<void()> upgrade) {
    // Everything a later tap needs is stored here: Upgrade runs the callback, while ShowInfo reads
    // the name and the long description.
    onUpgrade = std::move(upgrade);
    describe = std::move(describeLong);
    skillName = std::move(name);
    m_countNode = count;
    m_activeUpgrade = active;
    if (Image* i = icon.Get())
        i->sprite = iconSprite;
    // The children of pointParent are the level nodes, lit from the first one: a count of 5 leaves
    // children 0 to 4 active and hides the rest. A count above the number of children lights them
    // all, yet countNode() still reports the full count.
    if (GameObject* parent = pointParent.Get())
        for (int k = 0; k < parent->childCount(); ++k)
            parent->GetChild(k)->SetActive(k < count);
    HeroTablesText(describeText, sortDescribe);
    // Grey is a look, not a lock. A tap on a grey button still reaches the callback, and the
    // table's UpgradeSkill is what refuses it.
    HeroTablesGrey(buttonUpgrade, !active);
}

void HeroInventorySkill::Upgrade() {
    if (onUpgrade)
        onUpgrade();
}

void HeroInventorySkill::ShowInfo() {
    // The popup is placed at the icon, or at the row itself when the icon handle resolves to
    // nothing.
    HeroTablesInfo(icon.Get() ? icon.Get()->gameObject() : gameObject(), skillName, describe);
}

void HeroInventorySkill::PingUpgrade() {
    ShowObject(highlightObj, true);
}

void HeroInventorySkillTable::Setup(const HeroDatabase* hero) {
    // Stored before the null test, so Setup(null) also makes later upgrades and resets refuse,
    // although the rows keep what they last showed.
    database = hero;
    if (!hero)
        return;
    SkillSetup(hero);
    IntrinsicSetup(hero);
    ShowObject(buttonReset, hero->unlocked());
}

void HeroInventorySkillTable::SkillSetup(const HeroDatabase* hero) {
    HeroTablesText(upgradePointText, TextIcon::upgradePoint + " " + std::to_string(hero->upgradePoint()));
    // One condition shared by both rows: an unlocked hero with 0 points greys both buttons, while
    // with 1 point a row is grey only if its own skill is at the maximum.
    const bool points = hero->unlocked() && hero->upgradePoint() > 0;
    // The callbacks live in the row components, which may outlast this table, so they hold a
    // handle and resolve it at the tap instead of keeping a raw `this`.
    auto self = Handle<HeroInventorySkillTable>(this);
    if (HeroInventorySkill* s = basic.Get())
        s->Setup(hero->iconBasic, hero->basicLevel(), hero->basicName(), hero->basicDescribe(),
                 hero->basicSortDescribe(), points && !hero->isBasicMaxLevel(), [self] {
                     if (HeroInventorySkillTable* t = self.Get())
                         t->UpgradeBasic();
                 });
    if (HeroInventorySkill* s = mainSkill.Get())
        s->Setup(hero->iconMainSkill, hero->mainSkillLevel(), hero->mainSkillName(), hero->mainSkillDescribe(),
                 hero->mainSkillSortDescribe(), points && !hero->isMainSkillMaxLevel(), [self] {
                     if (HeroInventorySkillTable* t = self.Get())
                         t->UpgradeMainSkill();
                 });
}

void HeroInventorySkillTable::IntrinsicSetup(const HeroDatabase* hero) {
    const int count = int(hero->levelToUnlockIntrinsic.size());
    // Rows are placed in the scene and reused for every hero. Positions count from 0 but intrinsic
    // indices from 1: with 3 unlock levels and 4 rows, rows 0 to 2 are set up as intrinsics 1 to 3
    // and row 3 is hidden.
    for (size_t i = 0; i < intrinsics.size(); ++i)
        if (HeroInventoryIntrinsic* row = intrinsics[i].Get()) {
            row->gameObject()->SetActive(int(i) < count);
            if (int(i) < count)
                row->Setup(hero, int(i) + 1);
        }
}

void HeroInventorySkillTable::UpgradeBasic() {
    UpgradeSkill(false);
}

void HeroInventorySkillTable::UpgradeMainSkill() {
    UpgradeSkill(true);
}

// The hero is read again at the tap: a point spent since the last refresh,
// or a second tap in the same frame, cannot raise a skill past its points.
void HeroInventorySkillTable::UpgradeSkill(bool mainSkillRow) {
    const HeroDatabase* hero = database;
    const bool maxed = hero && (mainSkillRow ? hero->isMainSkillMaxLevel() : hero->isBasicMaxLevel());
    if (!hero || !hero->unlocked() || hero->upgradePoint() <= 0 || maxed || m_actedFrame == Time::frameCount()) {
        AudioManager::PlaySoundStatic("click_fail");
        return;
    }
    // The frame mark is shared by both rows, so a tap on each within one frame spends a single
    // point. Its start value is the largest uint64_t, which keeps the first real frame from
    // matching.
    m_actedFrame = Time::frameCount();
    if (mainSkillRow)
        hero->UpgradeMainSkill();
    else
        hero->UpgradeBasic();
    // Spending a point can change both rows, since the last point gone greys the other button too,
    // so the whole table is redrawn.
    Setup(hero);
    AudioManager::PlaySoundStatic("click_ui");
}

void HeroInventorySkillTable::ResetSkill() {
    const HeroDatabase* hero = database;
    if (!hero || !hero->unlocked())
        return;
    hero->ResetBasic();
    hero->ResetMainSkill();
    Setup(hero);
}

void HeroInventorySkillTable::PingUpgrade() {
    for (const Handle<HeroInventorySkill>& h : {basic, mainSkill})
        if (HeroInventorySkill* s = h.Get())
            s->PingUpgrade();
}

void HeroInventoryIntrinsic::Setup(const HeroDatabase* hero, int intrinsicIndex) {
    heroDatabase = hero;
    index = intrinsicIndex;
    if (!hero)
        return;
    skillName = hero->GetIntrinsicName(index);
    describe = hero->GetIntrinsicDescribe(index);
    const bool unlocked = hero->IsUnlockedIntrinsic(index);
    // The hero's own lock is tested apart from the intrinsic's requirement, because both must hold
    // before the unlock button appears.
    const bool canUnlock = hero->unlocked() && hero->IsCanUnlockIntrinsic(index);
    HeroTablesText(nameText, skillName);
    // The name and the unlock requirement are shown in turn, never together. The name is still
    // stored for a locked intrinsic, so ShowInfo can title its popup.
    if (Text* t = nameText.Get())
        t->gameObject()->SetActive(unlocked);
    if (Image* i = icon.Get())
        i->sprite = hero->GetIconIntrinsic(index);
    HeroTablesGrey(iconMaterial, !unlocked);
    if (ImageColor* c = border.Get())
        c->SetIndex(unlocked ? 0 : 1);
    HeroTablesText(describeToUnlockText, hero->GetIntrinsicDescribeUnlock(index));
    if (Text* t = describeToUnlockText.Get())
        t->gameObject()->SetActive(!unlocked);
    ShowObject(buttonUnlock, !unlocked && canUnlock);
}

void HeroInventoryIntrinsic::Unlock() {
    const HeroDatabase* hero = heroDatabase;
    // Repeats the button's conditions against the hero's present state, as the row may have been
    // drawn before that state changed.
    if (!hero || !hero->unlocked() || hero->IsUnlockedIntrinsic(index) || !hero->IsCanUnlockIntrinsic(index))
        return;
    hero->UnlockIntrinsic(index);
    PoolingManager::GetObjectPooled("Success", gameObject());
    AudioManager::PlaySoundStatic("upgrade_success");
    Setup(hero, index);
}

void HeroInventoryIntrinsic::ShowInfo() {
    HeroTablesInfo(icon.Get() ? icon.Get()->gameObject() : gameObject(), skillName, describe);
}

void HeroSkinItem::Start() {
    if (m_listening)
        return;
    // Set before subscribing, so another Start on the same card cannot add the listeners twice and
    // redraw it twice per event.
    m_listening = true;
    auto refresh = [self = Handle<HeroSkinItem>(this)](const std::any& arg) {
        HeroSkinItem* item = self.Get();
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing. Cards of other heroes drop out by the id comparison.
        const HeroID* id = std::any_cast<HeroID>(&arg);
        if (item && item->database && id && *id == item->database->heroID)
            item->Setup(item->database, item->skinIndex);
    };
    EventDispatcher::AddEvent(EventID::HeroUnlocked, refresh, this);
    EventDispatcher::AddEvent(EventID::HeroSkinChanged, refresh, this);
}

void HeroSkinItem::Setup(const HeroDatabase* hero, int index) {
    if (!hero)
        return;
    database = hero;
    skinIndex = index;
    // Checked first because the index is later cast to size_t, where -1 would become a huge
    // subscript into the pictures and prices.
    const bool inRange = index >= 0 && index < HeroInventorySkinTable::SkinCount(*hero);
    const bool a = hero->unlocked() && inRange;
    const bool b = inRange && hero->IsUnlockSkin(index);
    const bool c = index == hero->skinIndex();
    HeroTablesText(titleText, hero->heroName());
    if (Image* i = preview.Get(); i && inRange)
        i->sprite = hero->largeImages[size_t(index)];
    // At most one of the three objects is visible: the crystal button for a skin not owned, the
    // select button for an owned one, the selected mark for the one in use. A locked hero shows
    // none of them.
    ShowObject(buttonUnlockByCrystal, a && !b);
    ShowObject(buttonSelect, a && b && !c);
    ShowObject(selectedObj, a && b && c);
    // An owned skin keeps whatever price text the card had before, as its crystal button is
    // hidden.
    if (!b && inRange)
        HeroTablesText(priceUnlockText,
                       TextIcon::crystal + " " + std::to_string(hero->priceUnlockSkins[size_t(index)]));
}

void HeroSkinItem::UnlockByCrystal() {
    const HeroDatabase* hero = database;
    if (!hero || !hero->unlocked() || skinIndex < 0 || skinIndex >= HeroInventorySkinTable::SkinCount(*hero) ||
        hero->IsUnlockSkin(skinIndex) || m_actedFrame == Time::frameCount())
        return;
    m_actedFrame = Time::frameCount();
    // Ownership changes in the callback, not here. The handle covers a card that is gone by the
    // time the callback runs.
    GamePurchaser::UseCrystal(hero->priceUnlockSkins[size_t(skinIndex)], [self = Handle<HeroSkinItem>(this)] {
        if (HeroSkinItem* item = self.Get())
            item->Unlock();
    });
}

void HeroSkinItem::Unlock() {
    if (database)
        database->UnlockSkin(skinIndex);
}

// Stores the choice without redrawing. The cards of this hero, the one losing the mark included,
// follow when HeroSkinChanged arrives with its id.
void HeroSkinItem::Select() {
    const HeroDatabase* hero = database;
    if (!hero || !hero->unlocked() || skinIndex < 0 || skinIndex >= HeroInventorySkinTable::SkinCount(*hero) ||
        !hero->IsUnlockSkin(skinIndex))
        return;
    hero->SetSkinIndex(skinIndex);
}

// The shortest list sets the count so that one index is valid in all of them: 4 sources, 3
// pictures and 5 prices give 3 skins.
int HeroInventorySkinTable::SkinCount(const HeroDatabase& hero) {
    return int(std::min({hero.sources.size(), hero.largeImages.size(), hero.priceUnlockSkins.size()}));
}

void HeroInventorySkinTable::Setup(const HeroDatabase* hero) {
    database = hero;
    GenerateSkin();
}

// Redraws from the stored hero, catching changes made while the table was disabled. Before the
// first Setup there is no hero and nothing happens.
void HeroInventorySkinTable::OnEnable() {
    if (database)
        GenerateSkin();
}

void HeroInventorySkinTable::GenerateSkin() {
    // All cards go off first, so moving from a hero with 4 skins to one with 2 leaves no surplus
    // card on screen. This also clears the table when the source or the hero is null.
    for (const ObjectHandle& h : skinObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = skinItemSource.Get();
    const HeroDatabase* hero = database;
    if (!source || !hero)
        return;
    for (int i = 0; i < SkinCount(*hero); ++i) {
        GameObject* card = PoolingObject::LookUpFromPool(skinObjs, source);
        if (!card)
            continue;
        card->SetParent(skinItemParent.Get(), false);
        // Pooled cards can come back in any order. The sibling index restores skin order, which
        // shownItems relies on when it walks the children.
        card->SetSiblingIndex(i);
        if (HeroSkinItem* item = card->GetComponent<HeroSkinItem>())
            item->Setup(hero, i);
    }
}

std::vector<HeroSkinItem*> HeroInventorySkinTable::shownItems() const {
    std::vector<HeroSkinItem*> shown;
    if (GameObject* parent = skinItemParent.Get())
        for (int k = 0; k < parent->childCount(); ++k)
            if (GameObject* o = parent->GetChild(k); o->activeSelf())
                if (HeroSkinItem* item = o->GetComponent<HeroSkinItem>())
                    shown.push_back(item);
    return shown;
}

void HeroPropertyItem::Setup(const std::string& value) {
    HeroTablesText(valueText, value);
}

std::string HeroInventoryPropertiesTable::AttackSpeedText(float timeAttack) {
    // Written as a negated comparison so that NaN is caught along with zero and negative times. A
    // time of 0.8 gives "1.25".
    if (!(timeAttack > 0))
        return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(1.0f / timeAttack));
    return buffer;
}

std::string HeroInventoryPropertiesTable::PlainNumber(float value) {
    char buffer[32];
    // %g keeps up to six significant digits and drops trailing zeros, which hides float noise such
    // as 2.3f being slightly off 2.3. From a million on it switches to an exponent: 1000000 prints
    // as "1e+06".
    std::snprintf(buffer, sizeof buffer, "%g", double(value));
    return buffer;
}

void HeroInventoryPropertiesTable::Setup(const HeroDatabase* hero) {
    std::unique_ptr<HeroData> data = hero ? hero->GetData() : nullptr;
    // Without data the items keep their previous texts; nothing is blanked.
    if (!data)
        return;
    auto set = [](const Handle<HeroPropertyItem>& h, const std::string& value) {
        if (HeroPropertyItem* item = h.Get())
            item->Setup(value);
    };
    set(damageItem, Extensions::GetDamageDisplay(data->damage));
    set(healthyItem, Extensions::GetHpDisplay(data->maxHp));
    set(speedAttackItem, AttackSpeedText(data->timeAttack));
    set(rangeItem, PlainNumber(data->range));
    set(movementItem, PlainNumber(data->speedMovement));
    set(revivalItem, PlainNumber(data->timeReborn));
}

} // namespace lw
