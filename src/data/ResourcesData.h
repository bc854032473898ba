#pragma once
// The content registry: every definition of the game (heroes, pets,
// enemies, towers, stage maps, victory rewards, battle items, VIP levels,
// equipment kinds, wave tables, gifts, tournament prizes, offer boards and
// quests),
// loaded from the content pack (assets/content/, see assets/README.md) and
// answered through static lookups.
//
// Contract
// - Instance holds the registry. The first use loads and checks the pack
//   (Load); while none is held, every use tries again. The app loads the pack
//   at start and refuses to run on an unsound one, so a running game always
//   holds a sound registry.
// - Lookups by identifier or stage number are linear searches in list
//   order: the first match, or null. Lookups by position (rewards and wave
//   tables: entry stage - 1) give null and log a caller error for a stage
//   outside 1 to the list's length: they never index out of range.
// - GetVIPDatabase clamps a level above the last to the last; a negative
//   level finds nothing.
// - Every lookup hands out the shared definition itself. Callers never
//   change definitions, except the spawner's road choice in a wave table
//   (hence the non-const wave tables) and the template links of GetSource.
// - Frame loop only.

#include "data/ArenaReward.h"
#include "data/BoardSaleData.h"
#include "data/ContentReader.h"
#include "data/DataSpawnEnemy.h"
#include "data/EnemyDatabase.h"
#include "data/EquipmentDatabase.h"
#include "data/Gift.h"
#include "data/HeroDatabase.h"
#include "data/ItemDatabase.h"
#include "data/JsonParse.h"
#include "data/MapDatabase.h"
#include "data/PetDatabase.h"
#include "data/QuestData.h"
#include "data/RewardTournament.h"
#include "data/RewardsVictory.h"
#include "data/SpriteLibraryAsset.h"
#include "data/TowerDatabase.h"
#include "data/VIPDatabase.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace lw {

class ResourcesData {
public:
    std::vector<std::unique_ptr<Gift>> gifts;
    std::vector<std::unique_ptr<HeroDatabase>> heroDatabases;
    std::vector<std::unique_ptr<PetDatabase>> petDatabases;
    std::vector<std::unique_ptr<EnemyDatabase>> enemyDatabases;
    std::vector<std::unique_ptr<TowerDatabase>> towerDatabases;
    // The normal stages, 1 to N in order.
    std::vector<MapDatabase> mapDatabases;
    std::vector<MapDatabase> mapTournamentDatabases;
    // By position: entry n is stage n + 1.
    std::vector<RewardsVictory> rewardsVictories;
    std::vector<ItemDatabase> itemDatabases;
    std::vector<VIPDatabase> vipDatabases;
    std::vector<EquipmentDatabase> equipmentDatabases;
    // By position: entry n is stage n + 1 of its mode.
    std::vector<DataSpawnEnemy> dataSpawnEnemiesNormal;
    std::vector<DataSpawnEnemy> dataSpawnEnemiesTournament;
    std::vector<RewardTournament> rewardTournaments;
    // The arena's reward table (one; the check refuses a pack without it).
    std::vector<ArenaReward> arenaRewards;
    std::vector<BoardSaleData> boardSales;
    std::vector<std::unique_ptr<QuestData>> questDatas;
    std::optional<SpriteLibraryAsset> spriteAssets;

    // Counts the player data reads; the loader sets them from the lists
    // (tests set them on their own).
    int countStage = 0;
    int countVIP = 0;

    ResourcesData() = default;
    ResourcesData(const ResourcesData&) = delete;
    ResourcesData& operator=(const ResourcesData&) = delete;

    // The first gift asset of that name, or null.
    const Gift* FindGift(std::string_view name) const;

    // The registry (see the contract); null while no sound pack is held.
    static ResourcesData* Instance();
    // Loads and checks the pack under the assets root; installs it when it
    // has no fault. Returns the faults (empty when installed).
    static std::vector<ContentFault> Load();
    // Installs a registry (tests and tools); counts follow its lists.
    static void Install(std::unique_ptr<ResourcesData> resources);
    // Holds no registry: the next use loads the pack.
    static void Unload();
    // Holds an empty registry (tests): lookups find nothing and load nothing.
    static void Clear();

    static const HeroDatabase* GetHeroDatabase(HeroID heroID);
    static const PetDatabase* GetPetDatabase(PetID petID);
    static const EnemyDatabase* GetEnemyDatabase(EnemyID enemyID);
    static const TowerDatabase* GetTowerDatabase(TowerID towerID);
    static const ItemDatabase* GetItemDatabase(ItemID itemID);
    static const EquipmentDatabase* GetEquipmentDatabase(EquipmentID equipmentID);
    static const MapDatabase* GetMapDatabases(int stage);
    static const MapDatabase* GetMapTournamentDatabase(int stage);
    static const VIPDatabase* GetVIPDatabase(int level);
    static const RewardsVictory* GetRewardsVictory(int stage);
    static DataSpawnEnemy* GetDataSpawnEnemyNormal(int stage);
    static DataSpawnEnemy* GetDataSpawnEnemyTournament(int stage);
    static const RewardTournament* GetRewardTournament(TournamentType tournamentType);
    // The arena's reward table, or null when the pack has none.
    static const ArenaReward* GetArenaReward();
    // The lifetime in hours of an offer board; none when content has no such board.
    static std::optional<float> GetBoardSaleTimeLife(std::string_view boardName);
    static const SpriteLibraryAsset* GetSpriteAssets();
    static const Gift* GetGift(std::string_view name);

    // The number of normal stages.
    static int GetCountStage();
    static int GetCountStageTournament();
    // The number of VIP level definitions (levels 0 to count - 1).
    static int GetCountVIPDatabases();

    static const std::vector<std::unique_ptr<HeroDatabase>>& GetHeroDatabases();
    static const std::vector<std::unique_ptr<PetDatabase>>& GetPetDatabases();
    static const std::vector<std::unique_ptr<EnemyDatabase>>& GetEnemyDatabases();
    static const std::vector<std::unique_ptr<TowerDatabase>>& GetTowerDatabases();
    static const std::vector<MapDatabase>& GetMapDatabases();
    static const std::vector<MapDatabase>& GetMapTournamentDatabases();
    static const std::vector<ItemDatabase>& GetItemDatabases();
    static const std::vector<VIPDatabase>& GetVIPDatabases();
    static const std::vector<EquipmentDatabase>& GetEquipmentDatabases();
    static const std::vector<std::unique_ptr<QuestData>>& GetQuestDatas();

    // Replace the definitions of one kind on the held registry (one is made
    // when none is held) with those of a JSON array of definition objects.
    // Entries that do not load are logged and skipped; false when `list` is
    // not an array or an entry was skipped.
    [[nodiscard]] static bool LoadEquipmentDatabases(const Json& list);
    [[nodiscard]] static bool LoadItemDatabases(const Json& list);
    // Set the counts on the held registry (one is made when none is held).
    // A VIP count below 2 is logged: the VIP point rules need two levels.
    static void SetCountStage(int count);
    static void SetCountVIPDatabases(int count);
};

} // namespace lw
