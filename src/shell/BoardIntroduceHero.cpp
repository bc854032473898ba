/*
 * Fills the boards that present a new hero or pet and leads from them to the hero board. Setup
 * takes a definition and copies its texts and pictures into whichever widgets are there. Both
 * buttons go through one helper, which closes the introduction and returns the opened hero board,
 * or null when there is none to open; the caller then looks on that board for the component that
 * shows the hero or pet.
 */
#include "shell/BoardIntroduceHero.h"

#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Board_UIs.h"
#include "shell/IBoardHero.h"
#include "shell/IHeroInventory.h"

namespace lw {
namespace {

// Closes the introduction, then opens the hero board when the scene has one.
GameObject* IntroduceLeadToBoardHero(GameObject* introduction) {
    Board_UIs* boards = Board_UIs::Instance();
    if (!boards)
        return nullptr;
    // The board is closed by its object's name, so that name has to match the one the boards know
    // it by.
    boards->CloseBoard(introduction->name);
    if (!boards->HasBoard(BoardIntroduceHero::kBoardHero))
        return nullptr;
    return boards->OpenAndReturnBoard(BoardIntroduceHero::kBoardHero);
}

} // namespace

void HeroSkillDescribe::Setup(const std::string& iconSprite, const std::string& title, const std::string& describe) {
    if (Image* i = icon.Get())
        i->sprite = iconSprite;
    if (Text* t = titleText.Get())
        t->text = title;
    if (Text* t = describeText.Get())
        t->text = describe;
}

void BoardIntroduceHero::OnBegin() {
    // A hero already set up, by an earlier opening or a direct Setup call, is not set up again, so
    // opening the board does not record "hero_introduced" a second time.
    if (heroID != HeroID::none && m_shown != heroID)
        Setup(heroID);
}

void BoardIntroduceHero::Setup(HeroID hero) {
    const HeroDatabase* database = ResourcesData::GetHeroDatabase(hero);
    if (!database) {
        LW_LOG_ERROR("the new-hero board has no hero " + std::to_string(int(hero)) + " to show");
        return;
    }
    heroID = hero;
    m_shown = hero;
    if (GameObjectRenderer* r = icon.Get())
        r->SetTemplate(database->largePreview);
    if (Text* t = titleText.Get())
        t->text = database->heroName();
    if (HeroSkillDescribe* s = mainSkill.Get())
        s->Setup(database->iconMainSkill, database->mainSkillName(), database->mainSkillDescribe());
    for (size_t i = 0; i < intrinsicSkills.size(); ++i)
        if (HeroSkillDescribe* s = intrinsicSkills[i].Get()) {
            // Intrinsic skills are numbered from 1 while rows count from 0, so row 0 shows skill
            // 1.
            const int index = int(i) + 1;
            s->Setup(database->GetIconIntrinsic(index), database->GetIntrinsicName(index),
                     database->GetIntrinsicDescribe(index));
        }
    if (EventLog::Enabled())
        EventLog::Record("hero_introduced", {{"heroID", std::string(EnumName(hero))}});
}

// The selection comes last because the inventory is looked up on the board that was just opened; a
// board without one stays open with nothing selected from here.
void BoardIntroduceHero::ViewHero() {
    GameObject* board = IntroduceLeadToBoardHero(gameObject());
    if (IHeroInventory* inventory = board ? board->GetComponentInChildren<IHeroInventory>(true) : nullptr)
        inventory->SelectHero(heroID);
}

void BoardIntroducePet::Setup(const PetDatabase* pet) {
    // A null pet is stored too: the widgets keep what they showed, and Continue then opens the
    // pets tab without scrolling to a pet.
    database = pet;
    if (!pet)
        return;
    if (Image* i = image.Get())
        i->sprite = pet->largeImage;
    if (Text* t = petNameText.Get())
        t->text = pet->petName();
}

void BoardIntroducePet::Setup(PetID pet) {
    const PetDatabase* database = ResourcesData::GetPetDatabase(pet);
    if (!database)
        LW_LOG_ERROR("the new-pet board has no pet " + std::to_string(int(pet)) + " to show");
    Setup(database);
}

void BoardIntroducePet::Continue() {
    const PetDatabase* pet = database;
    GameObject* board = IntroduceLeadToBoardHero(gameObject());
    IBoardHero* hero = board ? board->GetComponentInChildren<IBoardHero>(true) : nullptr;
    // Null here means either no hero board or a board without an IBoardHero on it; the request to
    // close the introduction comes before this check when the scene has a Board_UIs.
    if (!hero)
        return;
    hero->SelectTab(3);
    if (pet)
        hero->ShowPet(pet->petID);
}

} // namespace lw
