/*
 * Checks that the player's saved keys travel to the cloud record and back, and that a restore is
 * applied whole or not at all. A record groups keys by type into three maps, and both directions
 * filter out keys that belong to the device. Tests compare records built from the current store,
 * or raw snapshots of the store taken before and after a call. Failure cases also look for the log
 * text naming the path or key at fault, so each is refused for the expected reason.
 */
#include "PlayerRecordsTestSupport.h"

#include "data/EncodingData.h"
#include "data/SavePrefs.h"
#include "online/BackupStruct.h"
#include "online/GameCloud.h"
#include "platform/PrefStore.h"
#include "shell/GameLayout.h"

#include <map>

namespace lw {
namespace {

using json = nlohmann::json;

class BackupTest : public PlayerRecordsTest {
protected:
    // Takes Backup or Recover by pointer, as they share a signature, and blocks until the answer
    // arrives. The optional tells "no answer yet" from false, and an answer that does not come in
    // time counts as false. The progress overlay must be gone on success and failure alike.
    bool Run(void (*op)(std::function<void(bool)>, CancelToken)) {
        std::optional<bool> got;
        op([&](bool ok) { got = ok; }, CancelScope::Scene());
        EXPECT_TRUE(Wait([&] { return got.has_value(); }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return got.value_or(false);
    }
    bool Backup() { return Run(&GameCloud::Backup); }
    bool Recover() { return Run(&GameCloud::Recover); }
    CloudPath Mine() const { return CloudPath::Literal("Backup").Child(id); }

    // Every stored entry, raw, to tell that nothing changed.
    static std::map<std::string, std::string> Store() {
        // Reads each key both as text and as an integer, since the raw store does not say here
        // which type a key has; a change in either reading then shows up in the comparison.
        std::map<std::string, std::string> all;
        for (const std::string& key : Prefs().Keys())
            all[key] = Prefs().GetString(key, "<not text>") + "|" + std::to_string(Prefs().GetInt(key, -99));
        return all;
    }
    static json Fresh() {
        // Built from the store as it is at the moment of the call, so it holds defaults only while
        // nothing has been set. After changes it is the record a backup would now contain.
        BackupStruct record;
        record.LoadData();
        return json::parse(record.ToJson().dump());
    }
    // The device keys a restore keeps.
    static void SetDeviceKeys() {
        // The first three are written directly to the raw store and the rest through SavePrefs, so
        // each must be read back the same way it was written.
        Prefs().SetString("Language", "French");
        Prefs().SetInt("Graphic", 1);
        Prefs().SetInt("FirstOpen", 1);
        SavePrefs::SetInt("CountBuyBoardSaleGem", 2);
        SavePrefs::SetInt("PremiumIndex", 3);
        SavePrefs::SetString("DateTimeTargetdaily0", "\"2026-03-04T00:00:00\"");
    }
};

TEST_F(BackupTest, ABackupOfAFreshStoreHoldsEveryKeyWithItsDefault) {
    json record = Fresh();
    struct Case {
        const char* map;
        const char* key;
        json value;
    };
    // These are samples, mostly one from each family of keys, including those numbered or named
    // per hero, stage, level and quest, where a wrongly built name would go missing.
    const Case cases[] = {
        {"keysInt", "StageCurrent", 1},
        {"keysInt", "SalePetID", -1},
        {"keysInt", "IndexAdsReward", 1},
        {"keysInt", "CountInterstitialToShowRemoveAds", 10},
        {"keysInt", "HeroLevelandor", 1},
        {"keysInt", "PetEquippedHeroandor", -1},
        {"keysInt", "StarsLevelveryHardStage1", 0},
        {"keysInt", "BattlePassFreeClaimedLevel60", 0},
        {"keysInt", "CountPopBoardIntroduceEquipment", 0},
        {"keysInt", "ClaimedQuestdailyQuestWinStageDaily", 0},
        {"keysInt", "ClaimedByAdsQuestbattleQuestData1", 0},
        {"keysFloat", "VolumeMusic", 0.75},
        {"keysFloat", "VolumeSound", 1},
        {"keysString", "TowersUsed", "[3, 0, 1, 2]"},
        {"keysString", "HeroesUsed", "[1]"},
        {"keysString", "ItemsUsed", "[0, 1]"},
        {"keysString", "TimeFirstOpen", nullptr},
        {"keysString", "TimeLifeBoardSaleGem", nullptr},
        {"keysString", "EquipmentsHeroandor", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(record[c.map].contains(c.key));
        EXPECT_EQ(record[c.map][c.key], c.value);
    }
    for (auto& [key, value] : record["keysString"].items()) {
        if (key.starts_with("Time")) {
            EXPECT_TRUE(value.is_null()) << key;
        }
    }
    // An exact count, so a float key added to the record has to be added here as well.
    EXPECT_EQ(record["keysFloat"].size(), 2u);
    EXPECT_FALSE(record["keysInt"].contains("FirstOpen"));

    ASSERT_TRUE(Backup());
    // The cloud keeps no nulls: a text key that holds nothing is absent there.
    json stored = record;
    // Erasing invalidates the iterator, so the loop takes its next position from erase() and
    // advances by itself only when the entry stays.
    for (auto it = stored["keysString"].begin(); it != stored["keysString"].end();)
        it = it->is_null() ? stored["keysString"].erase(it) : std::next(it);
    EXPECT_EQ(Peek(Mine()), stored);
}

TEST_F(BackupTest, ARestoreBringsTheProgressToAnotherDataFolderAndKeepsItsDeviceKeys) {
    GameDatas::SetStageCurrent(9);
    GameDatas::SetGem(4321);
    GameDatas::SetHeroLevel(HeroID::andor, 12);
    SavePrefs::SetFloat("VolumeMusic", 0.25f);
    GameDatas::SetPlayerName("Ann");
    ASSERT_TRUE(Backup());
    // Must be taken before the store is swapped below, as it reads whichever store is current.
    json backedUp = Fresh();

    // Another device of the same player: a store of its own.
    SetPrefs(MakeMemoryPrefStore());
    SetDeviceKeys();
    // Higher than the 12 in the backup, to show that a restore overwrites progress rather than
    // keeping the better value.
    SavePrefs::SetInt("HeroLevelandor", 30);
    ASSERT_TRUE(Recover());
    EXPECT_EQ(GameDatas::StageCurrent(), 9);
    EXPECT_EQ(GameDatas::Gem(), 4321);
    EXPECT_EQ(GameDatas::GetHeroLevel(HeroID::andor), 12);
    EXPECT_EQ(GameDatas::playerName(), "Ann");
    EXPECT_EQ(Fresh(), backedUp) << "restore then backup gives the same record";
    EXPECT_EQ(Prefs().GetString("Language"), "French");
    EXPECT_EQ(Prefs().GetInt("Graphic"), 1);
    EXPECT_EQ(Prefs().GetInt("FirstOpen"), 1);
    EXPECT_EQ(SavePrefs::GetInt("CountBuyBoardSaleGem"), 2);
    EXPECT_EQ(SavePrefs::GetInt("PremiumIndex"), 3);
    EXPECT_EQ(SavePrefs::GetString("DateTimeTargetdaily0"), "\"2026-03-04T00:00:00\"");
}

TEST_F(BackupTest, ARecordIsFilteredToTheKeysTheGameKeeps) {
    json record = Fresh();
    // Each added key tests another rule: an unknown name is dropped, a device key is ignored, and
    // a hero name this build does not know is kept because its HeroLevel prefix is known. Gem is a
    // valid name but sits in the float map, so it does not count.
    record["keysInt"]["Evil"] = 1;
    record["keysInt"]["FirstOpen"] = 0;
    record["keysInt"]["HeroLevelnewHero"] = 7; // a hero of a later build
    record["keysString"]["Language"] = "Klingon";
    record["keysFloat"]["Gem"] = 3.5;
    ASSERT_TRUE(Seed(Mine(), record));
    // Differs from the 0 in the record, so a restore that wrongly took the device key would be
    // noticed.
    Prefs().SetInt("FirstOpen", 1);
    ASSERT_TRUE(Recover());
    EXPECT_FALSE(SavePrefs::HasKey("Evil"));
    EXPECT_EQ(Prefs().GetInt("FirstOpen"), 1);
    EXPECT_EQ(SavePrefs::GetInt("HeroLevelnewHero"), 7);
    EXPECT_FALSE(Prefs().HasKey("Language"));
    // Still the default: the 3.5 from the float map was neither converted nor stored.
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_TRUE(Logged("keysInt.Evil"));
    EXPECT_TRUE(Logged("keysFloat.Gem"));
}

TEST_F(BackupTest, ABadRecordChangesNothingAndSaysWhere) {
    json good = Fresh();
    // Copies the good record and changes one value, so each case has a single reason to be
    // refused.
    auto with = [&](const char* map, const char* key, json value) {
        json r = good;
        r[map][key] = std::move(value);
        return r;
    };
    json noStage = good;
    noStage["keysInt"].erase("StageCurrent");
    json noFloats = good;
    noFloats["keysFloat"] = json::object();
    json noTexts = good;
    noTexts.erase("keysString");
    json many = good;
    // Adding the maximum number of keys to a map that already has some goes over the limit. The
    // names use an accepted prefix, so the count is what is wrong with them.
    for (size_t i = 0; i < BackupStruct::kMaxKeys; ++i)
        many["keysInt"]["HeroLevel" + std::to_string(i)] = 1;
    struct Case {
        const char* name;
        json record;
        const char* logged;
    };
    // The limits are crossed narrowly where possible: the long text is one byte over, while
    // 5,000,000,000 does not fit a 32-bit integer, whose largest value is 2,147,483,647.
    const Case cases[] = {
        {"a text", "not a record", "no JSON object"},
        {"an empty map", noFloats, "keysFloat must be"},
        {"no texts", noTexts, "keysString must be"},
        {"no stage", noStage, "StageCurrent is missing"},
        {"stage as text", with("keysInt", "StageCurrent", "7"), "keysInt.StageCurrent"},
        {"stage a fraction", with("keysInt", "StageCurrent", 7.5), "keysInt.StageCurrent"},
        {"a huge integer", with("keysInt", "Gem", 5000000000LL), "keysInt.Gem"},
        {"a float as text", with("keysFloat", "VolumeMusic", "loud"), "keysFloat.VolumeMusic"},
        {"a text as number", with("keysString", "TowersUsed", 3), "keysString.TowersUsed"},
        {"a long text", with("keysString", "PlayerName", std::string(BackupStruct::kMaxTextBytes + 1, 'x')),
         "keysString.PlayerName"},
        {"too many keys", many, "more than"},
    };
    // Gives the store contents of its own, so that a restore which cleared it before checking the
    // record would be caught.
    GameDatas::SetStageCurrent(4);
    SetDeviceKeys();
    const auto before = Store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a message from an earlier one could satisfy the checks below.
        logged.clear();
        ASSERT_TRUE(Seed(Mine(), c.record));
        EXPECT_FALSE(Recover());
        EXPECT_EQ(Store(), before);
        EXPECT_TRUE(Logged("Backup/" + id)) << "the path";
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
    // Empty maps do not survive the trip through the cloud; read directly they are refused too.
    EXPECT_FALSE(BackupStruct::Parse(R"({"keysInt": {}, "keysFloat": {}, "keysString": {}})", "Backup/x"));
    EXPECT_TRUE(Logged("Backup/x: keysInt must be an object with keys"));
}

TEST_F(BackupTest, AStoreThatCannotTakeTheRecordIsLeftAsItWas) {
    GameDatas::SetStageCurrent(8);
    ASSERT_TRUE(Backup());
    // A full disk: the record's gems cannot be written.
    const std::string gemKey = EncodingData::Encode("Gem");
    // The predicate names the writes that fail, here just the gems. Other keys can still be
    // written, so a restore that stops at the failure without undoing them would leave a mixture.
    SetPrefs(MakeMemoryPrefStore([gemKey](std::string_view key) { return key == gemKey; }));
    // Differs from the 8 in the backup, so a stage already restored before the failure would show
    // in the snapshot.
    GameDatas::SetStageCurrent(2);
    SetDeviceKeys();
    const auto before = Store();
    EXPECT_FALSE(Recover());
    EXPECT_EQ(Store(), before);
    EXPECT_TRUE(Logged("Backup/" + id + ": the store did not take the backup"));
}

TEST_F(BackupTest, NoBackupOrNoNetworkFailsAndTheOverlayGoes) {
    GameDatas::SetStageCurrent(3);
    const auto before = Store();
    // Nothing has been backed up for this player yet, so the restore finds no record and answers
    // false.
    EXPECT_FALSE(Recover());
    // Offline the player is not signed in: the sign-in is offered again, and a cancel answers false.
    GoOffline();
    for (auto op : {&GameCloud::Backup, &GameCloud::Recover}) {
        std::optional<bool> got;
        op([&](bool ok) { got = ok; }, CancelScope::Scene());
        // The call gives no answer until the sign-in panel is dealt with. The overlay has to be
        // gone by then, and the cancel tap is what lets the callback run.
        ASSERT_TRUE(Wait([&] { return Shown(kSignin); }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
        ASSERT_TRUE(Wait([&] { return got.has_value(); }));
        EXPECT_EQ(got, false);
        EXPECT_FALSE(GameLayout::IsProcessShown());
    }
    // Covers the three failed calls together: the missing record and both cancelled sign-ins.
    EXPECT_EQ(Store(), before);
}

} // namespace
} // namespace lw
