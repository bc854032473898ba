/*
 * Draws a hero and a set of equipment rewards, shows them, and turns the same set into the offer
 * to be granted. Start lists the unlocked heroes and picks one; both it and ChangeHero go through
 * SelectHero, which redraws the rewards and ends in ShowRewards. The heroDatabase and rewards
 * fields are the shared state: MakeOffer reads them later, so the player gets what was last drawn.
 * Each cell keeps its own copy of its item for the info popup.
 */
#include "meta/BoardSaleEquipment.h"

#include "data/EquipmentAbilities.h"
#include "data/EquipmentDatabase.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/InfoPopup.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>

namespace lw {

void EquipmentSaleItem::Awake() {
    preview = Handle<EquipmentPreview>(gameObject()->GetComponent<EquipmentPreview>());
}

void EquipmentSaleItem::Setup(const EquipmentRecord& item, int count) {
    // ShowInfo reads this copy later, so the popup matches the cell even after the pool has given
    // it another reward.
    equipment = {0, item};
    if (EquipmentPreview* p = preview.Get())
        p->Setup(0, item);
    if (Text* t = countText.Get())
        t->text = "x" + std::to_string(count);
}

void EquipmentSaleItem::ShowInfo() {
    const EquipmentRecord& item = equipment.second;
    const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item.equipmentID);
    if (!kind)
        return;
    if (InfoPopup* popup = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup")) {
        Vector3 at = gameObject()->transform().position();
        popup->Show(at.x, at.y, kind->equipmentName(),
                    kind->GetAbilities(item.rank, item.level).GetDescribesParagraph());
    }
}

bool BoardSaleEquipment::Activate() {
    if (!BoardSale::Activate())
        return false;
    // Asks the hero definitions directly rather than heroUnlocked, which is empty until Start
    // fills it.
    for (const std::unique_ptr<HeroDatabase>& hero : ResourcesData::GetHeroDatabases())
        if (hero && hero->unlocked())
            return true;
    return false;
}

void BoardSaleEquipment::Start() {
    BoardSale::Start();
    // The list is a snapshot: a hero unlocked afterwards cannot be reached by ChangeHero until
    // Start runs again.
    heroUnlocked.clear();
    for (const std::unique_ptr<HeroDatabase>& hero : ResourcesData::GetHeroDatabases())
        if (hero && hero->unlocked())
            heroUnlocked.push_back(hero->heroID);
    if (heroUnlocked.empty()) {
        LW_LOG_WARN("the equipment offer has no unlocked hero to show");
        return;
    }
    SelectHero(heroUnlocked[size_t(Random::Game().Range(0, int(heroUnlocked.size())))]);
}

void BoardSaleEquipment::SelectHero(HeroID hero) {
    const HeroDatabase* database = ResourcesData::GetHeroDatabase(hero);
    // An unknown hero returns before anything is changed, so the previous hero and rewards stay in
    // place together.
    if (!database)
        return;
    heroDatabase = hero;
    if (Image* i = heroImage.Get())
        i->sprite = database->largeImage();
    std::vector<EquipmentID> kinds;
    for (const EquipmentDatabase& kind : ResourcesData::GetEquipmentDatabases())
        kinds.push_back(kind.equipmentID);
    if (kinds.size() < size_t(kRewards))
        LW_LOG_WARN("the equipment offer has " + std::to_string(kinds.size()) + " equipment kinds for " +
                    std::to_string(kRewards) + " rewards; it offers what there is");
    rewards.clear();
    for (int j = 0; j < kRewards && !kinds.empty(); ++j) {
        const size_t pick = size_t(Random::Game().Range(0, int(kinds.size())));
        // The fields go in the order level, then rank, the reverse of EquipmentRecord below. The
        // rank follows the draw: j = 0 gives rank 2 and j = 3 gives rank 5.
        rewards.push_back({kinds[pick], kLevel, j + 2, kCount});
        // Removing the drawn kind is what keeps the rewards distinct; the loop condition ends the
        // draw early once no kinds are left.
        kinds.erase(kinds.begin() + std::ptrdiff_t(pick));
    }
    ShowRewards();
}

void BoardSaleEquipment::ChangeHero(int dir) {
    if (heroUnlocked.empty())
        return;
    auto it = std::find(heroUnlocked.begin(), heroUnlocked.end(), heroDatabase);
    // A current hero missing from the list restarts at the first one and ignores dir.
    int index = it == heroUnlocked.end() ? 0 : int(it - heroUnlocked.begin()) + dir;
    const int n = int(heroUnlocked.size());
    // In C++ the remainder of a negative number is negative, hence the added n. With 3 heroes,
    // going back from index 0 gives -1, then -1 + 3 = 2, the last hero.
    index = ((index % n) + n) % n;
    SelectHero(heroUnlocked[size_t(index)]);
}

void BoardSaleEquipment::ShowRewards() {
    // Hides the cells of the previous draw first, so none stays visible if the new one is shorter.
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    EquipmentAbilities sum;
    for (const EquipmentReward& reward : rewards) {
        const EquipmentRecord item{reward.equipmentID, reward.rank, reward.level, false};
        // Summed before the cell is fetched, so the total still covers a reward that gets no cell.
        sum = sum + EquipmentDatabase::GetAbilities(reward.equipmentID, reward.rank, reward.level);
        GameObject* cell = PoolingObject::LookUpFromPool(pools, rewardItemSource.Get());
        if (!cell)
            continue;
        cell->SetParent(rewardItemParent.Get(), false);
        cell->transform().SetLocalScale({1, 1, 1});
        cell->transform().SetLocalPosition({0, 0, 0});
        if (EquipmentSaleItem* sale = cell->GetComponent<EquipmentSaleItem>())
            sale->Setup(item, reward.count);
    }
    if (Text* t = describeRewardText.Get())
        t->text = sum.GetDescribesParagraph();
}

SaleOffer BoardSaleEquipment::MakeOffer() {
    SaleOffer offer;
    if (ResourcesData::GetHeroDatabase(heroDatabase))
        for (const EquipmentReward& reward : rewards)
            offer.Equipment(heroDatabase, {reward.equipmentID, reward.rank, reward.level, false}, reward.count);
    offer.CountBuy(boardName());
    return offer;
}

void BoardSaleEquipment::OnTaken(const SaleOffer&) {
    OpenBoardHeroOnEquipment(heroDatabase);
}

} // namespace lw
