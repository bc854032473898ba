/*
 * Shows one card per pet and carries out the card's buttons. PetInventory builds the cards and
 * hands each one its pet and the hero list; a card then draws itself from the pet's database entry
 * in Setup. Button methods change the database or go through the purchaser first, and the cards
 * redraw when the matching events arrive, so drawing stays in one place. The selected hero's
 * picture is not driven by those events: the list updates it through CallEquipPet and
 * CallUnEquipPet.
 */
#include "meta/PetInventory.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "meta/BoardHero.h"
#include "meta/HeroInventoryTables.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"
#include "shell/EffectManager.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"
#include "shell/ScrollRectFixed.h"

#include <any>

namespace lw {
namespace {

void PetInventoryText(const Handle<Text>& h, std::string value) {
    if (Text* t = h.Get())
        t->text = std::move(value);
}

} // namespace

// Remembers the hero, so that Reload can later read whichever pet that hero carries by then.
void HeroEquippedPet::Setup(const HeroDatabase* hero) {
    database = hero;
    Setup(hero ? hero->petEquipped() : PetID::none);
}

// Leaves database untouched, so a Reload after this goes back to the remembered hero's pet.
// Without a pet the old sprite stays, but its object is hidden.
void HeroEquippedPet::Setup(PetID petID) {
    const PetDatabase* pet = petID == PetID::none ? nullptr : ResourcesData::GetPetDatabase(petID);
    if (Image* i = image.Get()) {
        if (pet)
            i->sprite = pet->largeImage;
        i->gameObject()->SetActive(pet != nullptr);
    }
}

void PetInventoryItem::Start() {
    // Keeps a second Start from adding the listeners twice.
    if (m_listening)
        return;
    m_listening = true;
    // The listener holds a handle, not this, because the card may be gone when an event arrives.
    // The pointer form of any_cast gives null for an argument of another type, which is then
    // ignored.
    auto own = [self = Handle<PetInventoryItem>(this)](const std::any& arg) {
        PetInventoryItem* item = self.Get();
        const PetID* id = std::any_cast<PetID>(&arg);
        if (item && item->petDatabase && id && *id == item->petDatabase->petID)
            item->Setup(item->petDatabase);
    };
    EventDispatcher::AddEvent(EventID::PetUnlocked, own, this);
    EventDispatcher::AddEvent(EventID::PetUpgraded, own, this);
    // Every card redraws here whatever the argument, since one change can touch two cards: the pet
    // put on and the pet it replaces.
    EventDispatcher::AddEvent(
        EventID::HeroEquipPetChanged,
        [self = Handle<PetInventoryItem>(this)](const std::any&) {
            if (PetInventoryItem* item = self.Get())
                item->Setup(item->petDatabase);
        },
        this);
}

void PetInventoryItem::Setup(const PetDatabase* pet) {
    petDatabase = pet;
    if (!pet)
        return;
    std::unique_ptr<PetData> data = pet->GetData();
    const HeroDatabase* carrier = ResourcesData::GetHeroDatabase(pet->heroEquipped());
    for (const Handle<Image>& h : {icon, iconLock})
        if (Image* i = h.Get())
            i->sprite = pet->largeImage;
    if (Image* i = iconHero.Get()) {
        if (carrier)
            i->sprite = carrier->largeImage();
        i->gameObject()->SetActive(carrier != nullptr);
    }
    PetInventoryText(nameText, pet->petName());
    PetInventoryText(levelText, std::to_string(pet->level()));
    PetInventoryText(stageRequireText,
                     LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(pet->stageRequire)}));
    // Without data the four stat texts keep what they showed before.
    if (data) {
        PetInventoryText(damageText, HeroInventoryPropertiesTable::PlainNumber(data->damage));
        PetInventoryText(rangeText, HeroInventoryPropertiesTable::PlainNumber(data->range));
        PetInventoryText(healthyText, HeroInventoryPropertiesTable::PlainNumber(data->maxHp));
        PetInventoryText(speedAttackText, HeroInventoryPropertiesTable::AttackSpeedText(data->timeAttack));
    }
    PetInventoryText(crystalUnlockText, TextIcon::crystal + " " + std::to_string(pet->priceUnlock));
    PetInventoryText(gemUpgradeText, TextIcon::gem + " " + std::to_string(pet->priceUpgradeForLevel()));
    PetInventoryText(describeText, pet->petDescribe());
    // The stage gate also covers pets already owned. At stage 8 with a requirement of 10, a locked
    // pet shows the stage notice and no unlock button, and an unlocked one shows its level but no
    // buttons. From stage 10 on, equip and remove exclude each other through carried.
    const bool stageLocked = GameDatas::StageCurrent() < pet->stageRequire;
    const bool unlocked = pet->unlocked();
    const bool carried = carrier != nullptr;
    const bool maxed = pet->IsMaxLevel();
    ShowObject(levelObj, unlocked);
    ShowObject(lockObj, !unlocked);
    ShowObject(requireStageObj, stageLocked && !unlocked);
    ShowObject(buttonUnlockByCrystal, !unlocked && !stageLocked);
    ShowObject(buttonUpgrade, !stageLocked && unlocked && !maxed);
    ShowObject(buttonEquip, !stageLocked && unlocked && !carried);
    ShowObject(buttonRemove, !stageLocked && unlocked && carried);
}

// One frame mark serves all of the card's buttons. It starts at the highest value, so a tap in
// frame 0 still counts. Callers test it last, so a tap refused for another reason does not use up
// the frame.
bool PetInventoryItem::ActOnce() {
    if (m_actedFrame == Time::frameCount())
        return false;
    m_actedFrame = Time::frameCount();
    return true;
}

void PetInventoryItem::UnlockByCrystal() {
    const PetDatabase* pet = petDatabase;
    if (!pet || pet->unlocked() || GameDatas::StageCurrent() < pet->stageRequire || !ActOnce())
        return;
    GamePurchaser::UseCrystal(pet->priceUnlock, [self = Handle<PetInventoryItem>(this)] {
        if (PetInventoryItem* item = self.Get())
            item->Unlock();
    });
}

// Checks neither price nor stage; UnlockByCrystal does that before paying. The card is not redrawn
// here, which is left to the PetUnlocked listener.
void PetInventoryItem::Unlock() {
    if (!petDatabase)
        return;
    petDatabase->Unlock();
    ShowObjectFor(unlockEffect, kEffectShowSeconds);
    AudioManager::PlaySoundStatic("unlock");
}

void PetInventoryItem::Upgrade() {
    const PetDatabase* pet = petDatabase;
    if (!pet || !pet->unlocked() || GameDatas::StageCurrent() < pet->stageRequire || pet->IsMaxLevel() || !ActOnce())
        return;
    // The price is read before the level rises, so it is the current level's. The pet is captured
    // directly and gains its level even if the card is gone by then; only the effect needs the
    // card.
    GamePurchaser::UseGem(pet->priceUpgradeForLevel(), [self = Handle<PetInventoryItem>(this), pet] {
        pet->UpgradeLevel();
        if (PetInventoryItem* item = self.Get())
            ShowObjectFor(item->unlockEffect, kEffectShowSeconds);
        AudioManager::PlaySoundStatic("upgrade_success");
    });
}

void PetInventoryItem::Equip() {
    const PetDatabase* pet = petDatabase;
    // The hero is looked up at the tap, so the pet goes to whoever is selected now, not when the
    // card was drawn.
    HeroInventory* inventory = heroInventory.Get();
    const HeroDatabase* hero = inventory ? inventory->heroSelected() : nullptr;
    if (!pet || !hero || !pet->unlocked() || GameDatas::StageCurrent() < pet->stageRequire ||
        pet->heroEquipped() != HeroID::none || !ActOnce())
        return;
    hero->EquipPet(pet->petID);
    if (PetInventory* list = gameObject()->GetComponentInParent<PetInventory>(true))
        list->CallEquipPet(gameObject());
}

// Every hero that carries the pet lets it go, so a store where two heroes
// name the same pet frees it from both.
void PetInventoryItem::Remove() {
    const PetDatabase* pet = petDatabase;
    if (!pet || pet->heroEquipped() == HeroID::none || !ActOnce())
        return;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && hero->petEquipped() == pet->petID)
            hero->EquipPet(PetID::none);
    // Called once after the loop, so the picture reads the final state.
    if (PetInventory* list = gameObject()->GetComponentInParent<PetInventory>(true))
        list->CallUnEquipPet();
}

void PetInventory::Awake() {
    // Must come before GenerateListPet, which copies this handle into each card.
    heroInventory = Handle<HeroInventory>(gameObject()->GetComponentInParent<HeroInventory>(true));
    scrollRect = Handle<ScrollRectFixed>(gameObject()->GetComponentInChildren<ScrollRectFixed>(true));
    GenerateListPet();
}

void PetInventory::GenerateListPet() {
    // A filled list counts as built, so repeated calls from ShowPet do nothing. If the source was
    // missing, the list stays empty and a later call tries again.
    if (!items.empty())
        return;
    GameObject* source = petInventoryItemSource.Get();
    if (!source)
        return;
    for (const auto& pet : ResourcesData::GetPetDatabases()) {
        if (!pet)
            continue;
        GameObject* card = PoolingObject::LookUpFromPool(itemObjs, source);
        PetInventoryItem* item = card ? card->GetComponent<PetInventoryItem>() : nullptr;
        // A skipped card leaves no gap: items holds only usable cards, and ShowPet counts
        // positions in items, not in the database.
        if (!item)
            continue;
        card->SetParent(petInventoryParent.Get(), false);
        card->transform().SetLocalScale({1, 1, 1});
        items.push_back(Handle<PetInventoryItem>(item));
        item->heroInventory = heroInventory;
        item->Setup(pet.get());
    }
}

// With 5 cards, index 0 gives 1, index 2 gives 0.5 and index 4 gives 0. The early return also
// avoids dividing by zero for a single card.
float PetInventory::ScrollEnd(int index, int count) {
    if (count <= 1)
        return 1.0f;
    return 1.0f - float(index) / float(count - 1);
}

void PetInventory::ShowPet(PetID petID) {
    GenerateListPet();
    int index = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (PetInventoryItem* item = items[i].Get(); item && item->petDatabase && item->petDatabase->petID == petID)
            index = int(i);
    // A pet without a card leaves the scroll position as it is.
    if (index < 0)
        return;
    if (ScrollRectFixed* s = scrollRect.Get())
        s->SetPosition({0, 0.5f}, {0, ScrollEnd(index, int(items.size()))});
}

void PetInventory::CallEquipPet(GameObject* start) {
    HeroEquippedPet* pet = equippedPet.Get();
    if (!pet || !start)
        return;
    // Without a hint marker to fly, the picture changes at once rather than never.
    EffectManager* effects = EffectManager::Instance();
    if (!effects || !effects->hintSource.Get()) {
        pet->Reload();
        return;
    }
    // Reload runs when the hint lands and reads the picture's hero at that moment; the handle
    // covers a picture destroyed during the flight.
    EffectManager::Hint(start, pet->gameObject(), [target = Handle<HeroEquippedPet>(pet)] {
        if (HeroEquippedPet* p = target.Get())
            p->Reload();
    });
}

void PetInventory::CallUnEquipPet() {
    HeroEquippedPet* pet = equippedPet.Get();
    HeroInventory* inventory = heroInventory.Get();
    // Falls back to the picture's own hero only when there is no hero list. A list with nothing
    // selected passes null, which hides the picture.
    if (pet)
        pet->Setup(inventory ? inventory->heroSelected() : pet->database);
}

} // namespace lw
