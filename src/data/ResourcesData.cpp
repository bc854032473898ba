/*
 * Owns the one registry of game definitions and answers static lookups from it. Most lookups go
 * through Instance, which loads and checks the content pack when nothing is held; Install is the
 * step that puts a registry in place, for Load as well as for tests. Lookups return pointers and
 * references into the held registry, so these end with it when another is installed or it is
 * unloaded. Without a registry, lookups give null, zero or an empty list instead of failing.
 */
#include "data/ResourcesData.h"

#include "data/ContentCheck.h"
#include "data/ContentLoader.h"
#include "data/SourceLinks.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {
namespace {

// A static inside the function is built on first use, so it is ready even for a caller that runs
// during static initialisation. The reference lets Install and Unload change the holder itself.
std::unique_ptr<ResourcesData>& Held() {
    static std::unique_ptr<ResourcesData> held;
    return held;
}

// The held registry, made empty when none is held (the loaders and counts of tests).
ResourcesData& HeldOrEmpty() {
    // Looks at Held() and not Instance(), so filling a single list or count does not load the
    // whole pack first.
    if (!Held())
        ResourcesData::Install(std::make_unique<ResourcesData>());
    return *Held();
}

// Install and Unload call this while the old registry is still alive, so that no link is left to a
// definition about to be destroyed.
void ClearLinks() {
    SourceLinks<HeroDatabase>::Clear();
    SourceLinks<PetDatabase>::Clear();
    SourceLinks<EnemyDatabase>::Clear();
    SourceLinks<TowerDatabase>::Clear();
}

// One lasting empty list per type, so the list getters can return a reference when no registry is
// held; a temporary would be gone before the caller used it.
template <class T> const std::vector<T>& EmptyList() {
    static const std::vector<T> empty;
    return empty;
}

// Replaces the list even on failure: a value that is not an array leaves it empty, and a bad entry
// is left out while the rest load. Three entries with a bad second one give a list of two and a
// result of false.
template <class T> bool LoadList(const Json& list, std::vector<T>& out, const char* what) {
    out.clear();
    if (!list.is_array()) {
        LW_LOG_ERROR(std::string(what) + " definitions: not a JSON array");
        return false;
    }
    bool all = true;
    for (const Json& e : list) {
        if (std::optional<T> d = T::FromJson(e))
            out.push_back(std::move(*d));
        else
            all = false;
    }
    return all;
}

template <class T> T* ByPosition(std::vector<T>& list, int stage, const char* what) {
    // Stage 0 needs the first test, as it would pass the second and give index -1. In a list of
    // 20, stage 1 is index 0, stage 20 is index 19, and stage 21 is logged and gives null.
    if (stage < 1 || size_t(stage) > list.size()) {
        LW_LOG_ERROR(std::string(what) + " of stage " + std::to_string(stage) + " asked for; there are " +
                     std::to_string(list.size()));
        return nullptr;
    }
    return &list[size_t(stage - 1)];
}

// Matches the stage stored in each map, so list order does not matter, and a missing stage gives
// null without a log entry, unlike ByPosition.
const MapDatabase* ByStage(const std::vector<MapDatabase>& list, int stage) {
    for (const MapDatabase& m : list)
        if (m.stage == stage)
            return &m;
    return nullptr;
}

} // namespace

const Gift* ResourcesData::FindGift(std::string_view name) const {
    for (const std::unique_ptr<Gift>& g : gifts)
        if (g->name == name)
            return g.get();
    return nullptr;
}

ResourcesData* ResourcesData::Instance() {
    if (!Held()) {
        // Load only returns the faults, so they are logged here. After a failed load Held() is
        // still empty and the result is null, which callers have to test for.
        std::vector<ContentFault> faults = Load();
        for (const ContentFault& f : faults)
            LW_LOG_ERROR("content: " + f.Text());
    }
    return Held().get();
}

std::vector<ContentFault> ResourcesData::Load() {
    ContentLoadResult loaded = ContentLoader::Load();
    // The check adds to the loader's own fault list, so it has to run before the test for an empty
    // list below.
    if (loaded.resources)
        ContentCheck::CheckResources(*loaded.resources, loaded.origins, loaded.faults);
    // A single fault keeps the new registry out, and whatever was held before stays in place.
    if (loaded.faults.empty() && loaded.resources)
        Install(std::move(loaded.resources));
    // A member of a local object is not moved by a plain return, so without std::move the list
    // would be copied.
    return std::move(loaded.faults);
}

void ResourcesData::Install(std::unique_ptr<ResourcesData> resources) {
    ClearLinks();
    if (resources) {
        // Overwrites counts set earlier on this registry, so a test that wants its own calls
        // SetCountStage or SetCountVIPDatabases after installing.
        resources->countStage = int(resources->mapDatabases.size());
        resources->countVIP = int(resources->vipDatabases.size());
    }
    // Destroys the previous registry, and with it the definitions that callers may still point to.
    // A null argument leaves none held, so the next Instance() loads the pack.
    Held() = std::move(resources);
}

void ResourcesData::Unload() {
    ClearLinks();
    Held().reset();
}

void ResourcesData::Clear() {
    Install(std::make_unique<ResourcesData>());
}

// Needs no test for a missing registry, since the list getter then returns an empty list. Entries
// are used without a null test, so the list must not hold null pointers; the pet, enemy and tower
// searches work alike.
const HeroDatabase* ResourcesData::GetHeroDatabase(HeroID heroID) {
    for (const std::unique_ptr<HeroDatabase>& d : GetHeroDatabases())
        if (d->heroID == heroID)
            return d.get();
    return nullptr;
}

const PetDatabase* ResourcesData::GetPetDatabase(PetID petID) {
    for (const std::unique_ptr<PetDatabase>& d : GetPetDatabases())
        if (d->petID == petID)
            return d.get();
    return nullptr;
}

const EnemyDatabase* ResourcesData::GetEnemyDatabase(EnemyID enemyID) {
    for (const std::unique_ptr<EnemyDatabase>& d : GetEnemyDatabases())
        if (d->enemyID == enemyID)
            return d.get();
    return nullptr;
}

const TowerDatabase* ResourcesData::GetTowerDatabase(TowerID towerID) {
    for (const std::unique_ptr<TowerDatabase>& d : GetTowerDatabases())
        if (d->towerID == towerID)
            return d.get();
    return nullptr;
}

// Items are stored by value, so the pointer leads into the vector itself and also ends when
// LoadItemDatabases refills it. The same holds for equipment and LoadEquipmentDatabases.
const ItemDatabase* ResourcesData::GetItemDatabase(ItemID itemID) {
    for (const ItemDatabase& d : GetItemDatabases())
        if (d.itemID == itemID)
            return &d;
    return nullptr;
}

const EquipmentDatabase* ResourcesData::GetEquipmentDatabase(EquipmentID equipmentID) {
    for (const EquipmentDatabase& d : GetEquipmentDatabases())
        if (d.equipmentID == equipmentID)
            return &d;
    return nullptr;
}

const MapDatabase* ResourcesData::GetMapDatabases(int stage) {
    return ByStage(GetMapDatabases(), stage);
}

const MapDatabase* ResourcesData::GetMapTournamentDatabase(int stage) {
    return ByStage(GetMapTournamentDatabases(), stage);
}

const VIPDatabase* ResourcesData::GetVIPDatabase(int level) {
    const std::vector<VIPDatabase>& list = GetVIPDatabases();
    if (level < 0 || list.empty())
        return nullptr;
    // With 6 definitions, level 9 becomes min(9, 5) = 5. The search then goes by the stored level,
    // so the order is free, but levels have to run from 0 to size - 1 without gaps or some are not
    // found.
    int target = std::min(level, int(list.size()) - 1);
    for (const VIPDatabase& d : list)
        if (d.level == target)
            return &d;
    return nullptr;
}

const RewardsVictory* ResourcesData::GetRewardsVictory(int stage) {
    ResourcesData* r = Instance();
    if (!r)
        return nullptr;
    return ByPosition(r->rewardsVictories, stage, "victory rewards");
}

// What a caller changes through this pointer stays in the registry, so the next request for the
// same stage sees the change.
DataSpawnEnemy* ResourcesData::GetDataSpawnEnemyNormal(int stage) {
    ResourcesData* r = Instance();
    if (!r)
        return nullptr;
    return ByPosition(r->dataSpawnEnemiesNormal, stage, "normal wave table");
}

DataSpawnEnemy* ResourcesData::GetDataSpawnEnemyTournament(int stage) {
    ResourcesData* r = Instance();
    if (!r)
        return nullptr;
    return ByPosition(r->dataSpawnEnemiesTournament, stage, "tournament wave table");
}

const RewardTournament* ResourcesData::GetRewardTournament(TournamentType tournamentType) {
    ResourcesData* r = Instance();
    if (!r)
        return nullptr;
    for (const RewardTournament& t : r->rewardTournaments)
        if (t.tournamentType == tournamentType)
            return &t;
    return nullptr;
}

const ArenaReward* ResourcesData::GetArenaReward() {
    ResourcesData* r = Instance();
    if (!r || r->arenaRewards.empty())
        return nullptr;
    // Only the first table is used; further entries would have no effect here.
    return &r->arenaRewards.front();
}

// An empty result means either no such board or no registry; the caller cannot tell which.
std::optional<float> ResourcesData::GetBoardSaleTimeLife(std::string_view boardName) {
    ResourcesData* r = Instance();
    if (!r)
        return std::nullopt;
    for (const BoardSaleData& b : r->boardSales)
        if (b.board == boardName)
            return b.TimeLife();
    return std::nullopt;
}

const SpriteLibraryAsset* ResourcesData::GetSpriteAssets() {
    ResourcesData* r = Instance();
    // &* turns the optional's content into a pointer into the registry, valid only when the
    // optional holds a value, hence the test before it.
    return r && r->spriteAssets ? &*r->spriteAssets : nullptr;
}

const Gift* ResourcesData::GetGift(std::string_view name) {
    ResourcesData* r = Instance();
    return r ? r->FindGift(name) : nullptr;
}

// Returns the stored count and not the size of the map list, so tests can set a stage count
// without defining maps.
int ResourcesData::GetCountStage() {
    ResourcesData* r = Instance();
    return r ? r->countStage : 0;
}

// Tournament stages have no stored count, so this one follows the list directly.
int ResourcesData::GetCountStageTournament() {
    return int(GetMapTournamentDatabases().size());
}

int ResourcesData::GetCountVIPDatabases() {
    ResourcesData* r = Instance();
    return r ? r->countVIP : 0;
}

// Both branches name existing lists, so the result refers to the registry's own vector without a
// copy. The other list getters follow the same pattern.
const std::vector<std::unique_ptr<HeroDatabase>>& ResourcesData::GetHeroDatabases() {
    ResourcesData* r = Instance();
    return r ? r->heroDatabases : EmptyList<std::unique_ptr<HeroDatabase>>();
}

const std::vector<std::unique_ptr<PetDatabase>>& ResourcesData::GetPetDatabases() {
    ResourcesData* r = Instance();
    return r ? r->petDatabases : EmptyList<std::unique_ptr<PetDatabase>>();
}

const std::vector<std::unique_ptr<EnemyDatabase>>& ResourcesData::GetEnemyDatabases() {
    ResourcesData* r = Instance();
    return r ? r->enemyDatabases : EmptyList<std::unique_ptr<EnemyDatabase>>();
}

const std::vector<std::unique_ptr<TowerDatabase>>& ResourcesData::GetTowerDatabases() {
    ResourcesData* r = Instance();
    return r ? r->towerDatabases : EmptyList<std::unique_ptr<TowerDatabase>>();
}

const std::vector<MapDatabase>& ResourcesData::GetMapDatabases() {
    ResourcesData* r = Instance();
    return r ? r->mapDatabases : EmptyList<MapDatabase>();
}

const std::vector<MapDatabase>& ResourcesData::GetMapTournamentDatabases() {
    ResourcesData* r = Instance();
    return r ? r->mapTournamentDatabases : EmptyList<MapDatabase>();
}

const std::vector<ItemDatabase>& ResourcesData::GetItemDatabases() {
    ResourcesData* r = Instance();
    return r ? r->itemDatabases : EmptyList<ItemDatabase>();
}

const std::vector<VIPDatabase>& ResourcesData::GetVIPDatabases() {
    ResourcesData* r = Instance();
    return r ? r->vipDatabases : EmptyList<VIPDatabase>();
}

const std::vector<EquipmentDatabase>& ResourcesData::GetEquipmentDatabases() {
    ResourcesData* r = Instance();
    return r ? r->equipmentDatabases : EmptyList<EquipmentDatabase>();
}

const std::vector<std::unique_ptr<QuestData>>& ResourcesData::GetQuestDatas() {
    ResourcesData* r = Instance();
    return r ? r->questDatas : EmptyList<std::unique_ptr<QuestData>>();
}

// Refills the list in place, without Install, so the other definitions and both counts stay as
// they are.
bool ResourcesData::LoadEquipmentDatabases(const Json& list) {
    return LoadList(list, HeldOrEmpty().equipmentDatabases, "equipment");
}

bool ResourcesData::LoadItemDatabases(const Json& list) {
    return LoadList(list, HeldOrEmpty().itemDatabases, "item");
}

void ResourcesData::SetCountStage(int count) {
    if (!LW_CHECK(count >= 0))
        count = 0;
    HeldOrEmpty().countStage = count;
}

void ResourcesData::SetCountVIPDatabases(int count) {
    if (!LW_CHECK(count >= 0))
        count = 0;
    // Only logs: the low count is still stored. A count of -3 is first raised to 0, then logged
    // and stored as 0. GetVIPDatabase is not affected, as it goes by the list's size.
    if (count < 2)
        LW_LOG_ERROR("fewer than 2 VIP levels defined: VIP points cannot raise the level");
    HeldOrEmpty().countVIP = count;
}

} // namespace lw
