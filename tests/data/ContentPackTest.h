/*
 * Keeps a whole content pack in memory as a map from file name to JSON and puts it on disk just
 * before it is read. SetUp fills the map, a test edits it through Content or EntryOf, and then
 * Check or Load writes the folder and returns the faults found. The entries refer to each other by
 * id, gift name and file name, so an edit in one file can make another one faulty. Both Check and
 * Load rebuild the folder from the map, which wipes whatever was written there by other means.
 */
#pragma once
// A small sound content pack, written by the test into a folder of its own:
// every hero, pet, tower kind, item and equipment kind with minimal values,
// two enemies (a walker and a flyer), two normal stages and one tournament
// stage, VIP levels 0 to 2. Tests change the JSON before writing it, so the
// shipped pack can be tuned freely without touching a test.

#include "DataTestSupport.h"
#include "platform/PlatformTestSupport.h"

#include "data/ContentCheck.h"
#include "data/ContentTexts.h"
#include "data/ResourcesData.h"
#include "platform/Assets.h"
#include "platform/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace lw::test {

namespace fs = std::filesystem;

inline Json J(const char* text) {
    return Json::parse(text);
}

class ContentPackTest : public DataTest {
public:
    // Registered by address in SetUp, because DataTest leaves the meta services null.
    // DataTest::TearDown clears the registration again before this member is destroyed.
    FakeMeta meta;
    // Files by their name under the assets root ("content/heroes.json").
    std::map<std::string, Json> files;
    fs::path root;

    // The base runs first, since it sets the meta services to null and would undo the registration
    // of the fake. The pack is only built in memory here; nothing is on disk until WritePack runs.
    void SetUp() override {
        DataTest::SetUp();
        SetMetaServices(&meta);
        ContentTexts::ResetLogged();
        root = TestFolder("content-pack");
        BuildSoundPack();
    }

    // The assets root is reset before its folder is deleted, so it doesn't keep pointing at a
    // missing folder. The base comes last and unloads the content that Load may have brought in.
    void TearDown() override {
        Assets::SetRoot("");
        fs::remove_all(root);
        DataTest::TearDown();
    }

    // Returns a reference into the map, so changes reach the next WritePack. Using at() makes a
    // misspelt name throw instead of quietly adding a new file.
    Json& Content(const std::string& name) { return files.at("content/" + name); }

    void WritePack() {
        // Starting from an empty folder means that a file a test erased from the map is missing on
        // disk too, even after an earlier write. A folder that doesn't exist yet is no error.
        fs::remove_all(root);
        for (const auto& [name, json] : files) {
            fs::path path = root / name;
            // Names can hold subfolders, as "content/maps/map1.json" does, and an ofstream doesn't
            // create them.
            fs::create_directories(path.parent_path());
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything reads the pack.
            std::ofstream(path) << json.dump(2);
        }
    }
    // Puts text on disk as it is, including text that isn't valid JSON and so can't live in the
    // map. Call it after WritePack and then run the checker or loader directly: Check and Load
    // would delete the folder first and lose the text.
    void WriteRaw(const std::string& name, const std::string& text) {
        fs::path path = root / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Writes the pack and checks it.
    std::vector<ContentFault> Check() {
        WritePack();
        // The folder is passed as an argument here, while Load has to go through the assets root.
        return ContentCheck::Run(root.string(), ContentCheck::Scope::registryOnly);
    }
    // Writes the pack, points the assets root at it and loads it as the game does.
    std::vector<ContentFault> Load() {
        WritePack();
        // Must come before ResourcesData::Load, which takes no path.
        Assets::SetRoot(root.string());
        return ResourcesData::Load();
    }
    // For tests that need the pack loaded and expect no faults. ADD_FAILURE doesn't stop the test,
    // so each fault gets its own message.
    void LoadSound() {
        std::vector<ContentFault> faults = Load();
        for (const ContentFault& f : faults)
            ADD_FAILURE() << f.Text();
    }

    // Sections are independent assignments, but their ids must agree: a gift, hero, enemy or file
    // named in one section has to be defined in another.
    void BuildSoundPack() {
        files["templates/Unit.json"] = J(R"({"name": "Unit"})");
        // An alien soldier fights with its template's own stats.
        files["templates/AlienUnit.json"] = J(R"({"name": "AlienUnit", "components": [
            {"type": "AlienSoldier_Data", "data": {"kind": "AttackData", "maxHp": 800, "timeAttack": 1}}]})");
        files["templates/Map.json"] = J(R"({"name": "Map"})");

        // File names are relative to the content folder, so "maps/map1.json" is the map entry
        // "content/maps/map1.json". A file added to the pack must be listed here as well as stored
        // in the map.
        files["content/ResourcesData.json"] = J(R"({
            "gifts": ["gifts.json"],
            "heroDatabases": ["heroes.json"],
            "petDatabases": ["pets.json"],
            "enemyDatabases": ["enemies.json"],
            "towerDatabases": ["towers.json"],
            "mapDatabases": ["maps/map1.json", "maps/map2.json"],
            "mapTournamentDatabases": ["maps/tournament1.json"],
            "rewardsVictories": ["rewards.json"],
            "itemDatabases": ["items.json"],
            "vipDatabases": ["vip.json"],
            "equipmentDatabases": ["equipment.json"],
            "dataSpawnEnemiesNormal": ["waves1.json", "waves2.json"],
            "dataSpawnEnemiesTournament": ["wavesTournament.json"],
            "rewardTournaments": ["prizes.json"],
            "arenaRewards": ["arena.json"],
            "boardSales": ["sales.json"],
            "spriteAssets": "sprites.json"
        })");

        // Rewards, VIP packs, prizes and arena ranks refer to these entries by name. The ids
        // stuny, dylan and angel must in turn exist among the items, heroes and pets below.
        files["content/gifts.json"] = J(R"([
            {"name": "Gem", "kind": "GemGift", "prefabs": "Unit"},
            {"name": "Crystal", "kind": "CrystalGift", "prefabs": "Unit"},
            {"name": "Badges", "kind": "BadgesGift", "prefabs": "Unit"},
            {"name": "BattlePassPoint", "kind": "BattlePassPointGift", "prefabs": "Unit"},
            {"name": "VipPoint", "kind": "VipPointGift", "prefabs": "Unit"},
            {"name": "Item_stuny", "kind": "ItemGift", "itemID": "stuny", "prefabs": "Unit"},
            {"name": "Hero_dylan", "kind": "HeroGift", "heroID": "dylan", "prefabs": "Unit"},
            {"name": "Pet_angel", "kind": "PetGift", "petID": "angel", "prefabs": "Unit"}
        ])");

        // Pairs of hero id and the kind of its data block, which differs for each hero.
        const char* kits[][2] = {{"andor", "AndorData"},       {"fariosArcher", "FariosArcherData"},
                                 {"arine", "ArineData"},       {"dylan", "DylanData"},
                                 {"cowboy", "CowboyData"},     {"spiderman", "SpidermanData"},
                                 {"kamui", "KamuiData"},       {"wukong", "WukongData"},
                                 {"stickmen", "StickmenData"}, {"bloon", "BloonData"}};
        Json heroes = Json::array();
        for (auto& kit : kits) {
            // Parsed anew for each hero, so the member set for wukong alone can't leak into the
            // next entry.
            Json h = J(R"({"sources": ["Unit"], "avatars": ["a"], "largeImages": ["l"], "priceUnlockSkins": [0],
                "iconIntrinsics": ["i1", "i2", "i3"], "levelToUnlockIntrinsic": [3, 8, 15], "largePreview": "Unit",
                "voices": ["voice_first", "voice_second"], "priceUnlock": 1000, "priceUnlockSale": 700,
                "hpForLevel": 50, "damageForLevel": 3,
                "data": {"maxHp": 1000, "speedMovement": 1.5, "damage": 100, "range": 1, "timeAttack": 1,
                         "timeReborn": 10, "timeMainSkill": 3, "timeLoadMainSkill": 20}})");
            h["heroID"] = kit[0];
            h["heroName"] = std::string("hero_name_") + kit[0];
            h["data"]["kind"] = kit[1];
            // The std::string makes this a comparison of text; two char pointers would be compared
            // by address. Wukong's main skill grows in time per level, the others' in damage.
            if (std::string(kit[0]) == "wukong")
                h["timeMainSkillForLevel"] = 1;
            else
                h["damageMainSkillForLevel"] = 20;
            heroes.push_back(h);
        }
        // Entry 0 is andor, the first row of kits; reordering that table would move these two
        // members to another hero.
        heroes[0]["unlockAwake"] = true;
        heroes[0]["stageOpen"] = 1;
        files["content/heroes.json"] = heroes;

        // Flame and bats share the plain PetData kind, while the other pets have a kind of their
        // own.
        const char* pets[][2] = {{"angel", "AngelData"},   {"servant", "ServantData"}, {"bunny", "BunnyData"},
                                 {"frozen", "FrozenData"}, {"flame", "PetData"},       {"bats", "PetData"},
                                 {"boxer", "BoxerData"},   {"shaker", "ShakerData"},   {"ducky", "DuckyData"},
                                 {"buddy", "BuddyData"},   {"gobest", "GobestData"}};
        Json petList = Json::array();
        for (auto& pet : pets) {
            Json p = J(R"({"source": "Unit", "priceUnlock": 500, "priceUnlockSale": 350, "stageRequire": 3,
                "data": {"maxHp": 1000, "damage": 100, "range": 1, "timeAttack": 1, "timeReborn": 10}})");
            p["petID"] = pet[0];
            p["petName"] = std::string("pet_name_") + pet[0];
            p["data"]["kind"] = pet[1];
            petList.push_back(p);
        }
        files["content/pets.json"] = petList;

        // The walker enemy0 leaves out the movement and road types, and the flyer enemy1 sets both
        // to air. The flyer also has no enemyName, so the pack covers entries with and without
        // these members.
        files["content/enemies.json"] = J(R"([
            {"enemyID": "enemy0", "source": "Unit", "enemyName": "enemy_name_enemy0",
             "data": {"kind": "EnemyData", "maxHp": 500, "speedMovement": 1, "damage": 10, "range": 0.8,
                      "timeAttack": 1, "price": 25}},
            {"enemyID": "enemy1", "source": "Unit", "movementType": "air", "roadType": "air",
             "data": {"kind": "EnemyData", "maxHp": 300, "speedMovement": 2, "damage": 10, "range": 0.8,
                      "timeAttack": 1, "price": 25}}
        ])");

        const char* towerIDs[] = {"trooper", "archer", "wizard", "turret", "golem", "electric", "ice", "alien"};
        Json towers = Json::array();
        for (const char* id : towerIDs) {
            Json t = J(R"({"source": "Unit", "preview": "Unit", "previewGray": "Unit",
                "iconAbilities": ["a1", "a2", "a3", "a4"], "priceUpgradeAbilities": [10, 20, 30, 40],
                "iconUpgraderBranch1": ["b1", "b1last"], "iconUpgraderBranch2": ["b2", "b2last"],
                "branchLastSounds": ["branch1_sound", "branch2_sound"], "unlockAwake": true,
                "dataNormals": [
                    {"damage": 10, "range": 3, "timeAttack": 1, "price": 70},
                    {"damage": 20, "range": 3.5, "timeAttack": 1, "price": 110},
                    {"damage": 30, "range": 4, "timeAttack": 1, "price": 160}],
                "dataBranch1": [
                    {"damage": 40, "range": 4, "timeAttack": 1, "price": 250},
                    {"damage": 50, "range": 4, "timeAttack": 1, "price": 300}],
                "dataBranch2": [{"damage": 45, "range": 5, "timeAttack": 0.5, "price": 260}]})");
            t["towerID"] = id;
            // The kind is asked from the game code instead of being spelled out, so the pack
            // follows that mapping. Each id in towerIDs must be a valid TowerID name, as the
            // lookup result is dereferenced at once.
            std::string kind = TowerDatabase::DataKindOf(*EnumFromName<TowerID>(id)).data();
            for (const char* list : {"dataNormals", "dataBranch1", "dataBranch2"})
                for (Json& r : t[list])
                    r["kind"] = kind;
            std::string tid = id;
            // The source lists are as long as the data lists above: three normal rows, two for
            // branch 1 and one for branch 2. Adding a row there means adding a soldier here and
            // for the alien.
            if (tid == "trooper") {
                t["soldierSourceNormals"] = J(R"(["Unit", "Unit", "Unit"])");
                t["soldierSourceBranch1"] = J(R"(["Unit", "Unit"])");
                t["soldierSourceBranch2"] = J(R"(["Unit"])");
            }
            if (tid == "alien") {
                t["soldierSourceNormals"] = J(R"(["AlienUnit", "AlienUnit", "AlienUnit"])");
                t["soldierSourceBranch1"] = J(R"(["AlienUnit", "AlienUnit"])");
                t["soldierSourceBranch2"] = J(R"(["AlienUnit"])");
            }
            // Only the trooper gets soldier rows, again three, two and one. The alien has none
            // because its soldiers take their stats from the AlienUnit template.
            if (tid == "trooper") {
                Json soldier = J(R"({"kind": "AttackData", "maxHp": 800, "damage": 30, "range": 0.8,
                                     "timeAttack": 1})");
                t["soldierDataNormals"] = Json::array({soldier, soldier, soldier});
                t["soldierDataBranch1"] = Json::array({soldier, soldier});
                t["soldierDataBranch2"] = Json::array({soldier});
            }
            towers.push_back(t);
        }
        files["content/towers.json"] = towers;

        // The raw string needs the J delimiter, because "TowerPoint (1)" contains a closing
        // parenthesis followed by a quote, which would end a plain raw string.
        Json map = J(R"J({"mapSource": "Map", "backgroundPreview": "Map", "geometry": {
            "roads": [{"name": "Road0", "points": [[-11, 0], [0, 1], [11, 0]]}],
            "towerPoints": [{"name": "TowerPoint (1)", "position": [0, 3]},
                            {"name": "TowerPoint (2)", "position": [3, -2]}],
            "heroPoints": [[0, 0]], "heroStartPoint": [9, 0],
            "cameraBounds": {"center": [0, 0], "extents": [12, 9]}}})J");
        // Each assignment into files copies the map as it stands, so the order of the edits
        // matters. The first copy has Road0 only; the second gets stage 2 and the air road Sky0;
        // the tournament copy keeps both roads and goes back to stage 1.
        map["stage"] = 1;
        files["content/maps/map1.json"] = map;
        map["stage"] = 2;
        map["geometry"]["roads"].push_back(
            J(R"({"name": "Sky0", "type": "air", "points": [[-11, 6], [0, 5], [11, 6]]})"));
        files["content/maps/map2.json"] = map;
        map["stage"] = 1;
        files["content/maps/tournament1.json"] = map;

        files["content/waves1.json"] = J(R"({"waves": [
            {"groups": [{"enemyID": "enemy0", "count": 3, "timeSpawn": 1, "timeSpawnGroup": 2}]},
            {"groups": [{"enemyID": "enemy0", "count": 5, "timeSpawn": 1, "pathIndexNormal": 0}]}]})");
        // The only waves with the flyer enemy1, whose road type is air; map2.json has an air road
        // and map1.json does not.
        files["content/waves2.json"] = J(R"({"waves": [
            {"groups": [{"enemyID": "enemy0", "count": 4, "timeSpawn": 1},
                        {"enemyID": "enemy1", "count": 2, "timeSpawn": 1}]}]})");
        files["content/wavesTournament.json"] = J(R"({"waves": [
            {"groups": [{"enemyID": "enemy0", "count": 8, "timeSpawn": 1}]}]})");

        // Covers full and sparse rewards: the first entry repeats Crystal with counts 1, 2 and 3
        // and has one-time gifts, while the second ends in two empty objects. Both still hold
        // three levels.
        files["content/rewards.json"] = J(R"([
            {"giftForLevels": [
                {"giftVictories": [{"gift": "Gem", "count": 10}, {"gift": "Crystal", "count": 1},
                                   {"gift": "Crystal", "count": 2}, {"gift": "Crystal", "count": 3}],
                 "giftVictoriesOneTime": [{"gift": "Crystal", "count": 50}, {"gift": "Hero_dylan", "count": 1}]},
                {"giftVictories": [{"gift": "Gem", "count": 20}]},
                {"giftVictories": [{"gift": "Gem", "count": 30}]}]},
            {"giftForLevels": [{"giftVictories": [{"gift": "Gem", "count": 11}]}, {}, {}]}
        ])");

        Json items = Json::array();
        // Walking the enum's name table gives each ItemID a definition, so a newly named item is
        // in the pack without an edit here.
        for (const auto& e : EnumNames<ItemID>::entries) {
            Json item = J(R"({"source": "Unit", "maxUsed": 2, "timeLoad": 20})");
            item["itemID"] = e.name;
            items.push_back(item);
        }
        files["content/items.json"] = items;

        Json equipment = Json::array();
        for (const auto& e : EnumNames<EquipmentID>::entries)
            if (e.value != EquipmentID::none)
                equipment.push_back({{"equipmentID", e.name}, {"icon", "equipment_icon"}});
        files["content/equipment.json"] = equipment;

        files["content/vip.json"] = J(R"([
            {"level": 0, "preview": "Unit", "giftPacks": []},
            {"level": 1, "preview": "Unit", "giftPacks": [{"gift": "Gem", "count": 100}]},
            {"level": 2, "preview": "Unit", "giftPacks": [{"gift": "Item_stuny", "count": 2}]}
        ])");
        // The legend entry leaves out rewardTops, so the pack also holds a prize without places.
        files["content/prizes.json"] = J(R"([
            {"tournamentType": "normal",
             "rewardTops": [{"giftPacks": [{"gift": "Gem", "count": 300}]},
                            {"giftPacks": [{"gift": "Gem", "count": 200}]},
                            {"giftPacks": [{"gift": "Gem", "count": 100}]}],
             "rewardNormal": [{"gift": "Gem", "count": 10}]},
            {"tournamentType": "legend", "rewardNormal": [{"gift": "Crystal", "count": 5}]}
        ])");
        {
            Json ranks = Json::array();
            for (int rank = 1; rank <= 10; ++rank)
                ranks.push_back({{"top1", {{{"gift", "Gem"}, {"count", 100 * rank}}}},
                                 {"top40_50", {{{"gift", "Crystal"}, {"count", rank}}}}});
            files["content/arena.json"] = Json{{"rewardRanks", ranks}};
        }
        files["content/sales.json"] = J(R"([{"board": "BoardSaleHeroRandom", "timeLife": 24}])");
        files["content/sprites.json"] = J(R"({"sprites": ["flag_a", "flag_b"], "tags": ["A", "B"]})");
    }

    // The entry of a definition list by an id member ("heroID": "dylan").
    Json& EntryOf(const std::string& file, const char* idField, const std::string& id) {
        // Iterates by reference, so the entry returned is the one in the map and can be edited in
        // place.
        for (Json& e : Content(file))
            if (e[idField] == id)
                return e;
        ADD_FAILURE() << "no " << id << " in " << file;
        // A reference must be returned even when the id is missing, so the first entry stands in
        // after the failure is recorded. The list must therefore not be empty.
        return Content(file)[0];
    }
};

} // namespace lw::test
