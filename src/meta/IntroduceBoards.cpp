/*
 * Runs two introduction boards: one holds back its continue button for a moment, the other leads
 * the player to a hero who has equipment. The item board's OnBegin starts the timer, and its
 * OnClose sends the hint flight towards a menu object.
 */
#include "meta/IntroduceBoards.h"

#include "data/HeroDatabase.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"
#include "shell/IBoardHero.h"
#include "shell/IHeroInventory.h"

#include <vector>

namespace lw {

void BoardIntroduceItem::OnBegin() {
    if (GameObject* b = buttonContinue.Get())
        b->SetActive(false);
    // A board begun again at 0.6 s would otherwise get its button from the old timer at 1.0 s;
    // stopping it moves that to 1.6 s.
    if (m_continue)
        StopCoroutine(m_continue);
    m_continue = StartCoroutine(IEContinue());
}

Routine BoardIntroduceItem::IEContinue() {
    co_await WaitForSeconds{kContinueDelay};
    ActiveContinue();
}

void BoardIntroduceItem::ActiveContinue() {
    if (GameObject* b = buttonContinue.Get())
        b->SetActive(true);
}

void BoardIntroduceItem::OnClose() {
    // The name is looked up while posHint is unset, and the result is kept for later closes.
    if (!posHint)
        posHint = ObjectHandle(MenuObject(posHintName));
    EffectManager::BoardHint(gameObject(), posHint.Get());
}

void BoardIntroduceItem::Setup(const ItemDatabase* item) {
    if (!item)
        return;
    if (Image* i = image.Get())
        i->sprite = item->avatar;
    if (Text* t = itemNameText.Get())
        t->text = item->itemName();
}

void BoardIntroduceEquipment::View() {
    // Closing comes before the search, so the board goes away even when no hero qualifies or the
    // next board fails to open.
    Close();
    std::vector<HeroID> owners;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && !hero->GetEquipments().empty())
            owners.push_back(hero->heroID);
    Board_UIs* boards = Board_UIs::Instance();
    if (owners.empty() || !boards)
        return;
    const HeroID chosen = owners[size_t(Random::Game().Range(0, int(owners.size())))];
    GameObject* board = boards->OpenAndReturnBoard("BoardHero");
    if (!board)
        return;
    if (IHeroInventory* inventory = board->GetComponentInChildren<IHeroInventory>(true))
        inventory->SelectHero(chosen);
    if (IBoardHero* hero = board->GetComponentInChildren<IBoardHero>(true))
        hero->SelectTabEquipment();
}

} // namespace lw
