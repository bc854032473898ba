/*
 * Helpers for sale boards: they show a hero's details and gift cells, and open the hero or tower
 * board on a chosen item. The openers share one path: SaleBoardOpen returns the board or null, and
 * each then looks up the component that makes the selection. A missing board or component ends the
 * call quietly, at the step that needed it.
 */
#include "meta/SaleBoardShow.h"

#include "data/GiftPack.h"
#include "data/HeroDatabase.h"
#include "data/TextIcon.h"
#include "meta/BoardHero.h"
#include "meta/BoardTower.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/GiftPreview.h"
#include "shell/IHeroInventory.h"
#include "shell/PoolingObject.h"

namespace lw {
namespace {

GameObject* SaleBoardOpen(const char* name) {
    Board_UIs* boards = Board_UIs::Instance();
    // Checked before opening, so a name without a board gives null, which the callers treat as
    // nothing to select.
    if (!boards || !boards->HasBoard(name))
        return nullptr;
    return boards->OpenAndReturnBoard(name);
}

} // namespace

void SaleHeroShow::Show(const HeroDatabase* hero) const {
    if (GameObjectRenderer* r = icon.Get())
        r->SetTemplate(hero ? std::string_view(hero->largePreview) : std::string_view());
    if (Text* t = titleText.Get())
        t->text = hero ? hero->heroName() : std::string();
    // With no hero the preview and title have been reset above; everything below reads the hero
    // and needs it non-null.
    if (!hero)
        return;
    if (HeroSkillDescribe* s = mainSkill.Get())
        s->Setup(hero->iconMainSkill, hero->mainSkillName(), hero->mainSkillDescribe());
    for (size_t i = 0; i < intrinsicSkills.size(); ++i)
        if (HeroSkillDescribe* s = intrinsicSkills[i].Get()) {
            // Intrinsic skills are numbered from 1, so slot 0 asks for skill 1.
            const int index = int(i) + 1;
            s->Setup(hero->GetIconIntrinsic(index), hero->GetIntrinsicName(index), hero->GetIntrinsicDescribe(index));
        }
}

void ShowGiftCells(const std::vector<GiftPack>& packs, std::vector<ObjectHandle>& pool, GameObject* source,
                   GameObject* parent) {
    // All cells are hidden before the source and parent are checked, so a missing one leaves no
    // old gifts on show.
    for (const ObjectHandle& h : pool)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    if (!source || !parent)
        return;
    for (const GiftPack& pack : packs) {
        // The gift lives for this pass of the loop only, and the preview receives a reference to
        // it. A pack that yields no gift takes no cell, so it leaves no gap.
        std::unique_ptr<Gift> gift = pack.GetGift();
        GameObject* cell = gift ? PoolingObject::LookUpFromPool(pool, source) : nullptr;
        if (!cell)
            continue;
        cell->SetParent(parent, false);
        // A pooled cell may carry a scale or position from earlier use, so both are reset.
        cell->transform().SetLocalScale({1, 1, 1});
        cell->transform().SetLocalPosition({0, 0, 0});
        if (GiftPreview* preview = cell->GetComponentInChildren<GiftPreview>(true))
            preview->Setup(*gift);
    }
}

void OpenBoardHeroOn(HeroID hero) {
    GameObject* board = SaleBoardOpen("BoardHero");
    if (IHeroInventory* inventory = board ? board->GetComponentInChildren<IHeroInventory>(true) : nullptr)
        inventory->SelectHero(hero);
}

void OpenBoardHeroOnPet(PetID pet) {
    GameObject* board = SaleBoardOpen("BoardHero");
    if (BoardHero* b = board ? board->GetComponent<BoardHero>() : nullptr) {
        b->SelectTab(3);
        b->ShowPet(pet);
    }
}

void OpenBoardHeroOnEquipment(HeroID hero) {
    // Opens the board and selects the hero first. That call returns nothing, so the board is
    // fetched again below, without opening it a second time, to switch to the equipment tab.
    OpenBoardHeroOn(hero);
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards && boards->HasBoard("BoardHero") ? boards->GetBoard("BoardHero") : nullptr;
    if (BoardHero* b = board ? board->GetComponent<BoardHero>() : nullptr)
        b->SelectTabEquipment();
}

void OpenBoardTowerOn(TowerID tower) {
    GameObject* board = SaleBoardOpen("BoardTower");
    if (TowerInventory* b = board ? board->GetComponentInChildren<TowerInventory>(true) : nullptr)
        b->SelectTower(tower);
}

std::string CrystalPriceText(int price) {
    // A price of 250 becomes the crystal icon's text, a space and "250".
    return TextIcon::crystal + " " + std::to_string(price);
}

} // namespace lw
