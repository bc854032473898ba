/*
 * Checks what a battle gets back when it hands its result to BattleServices(), and what is then
 * stored for arena rooms and tournaments. The fixture installs the services, sets a battle of 8
 * waves on stage 1 and seeds that stage's rank info, so entries are looked for in room 0. Posts
 * are answered later through a callback, so a test first waits for the answer and only then peeks
 * at the store. The counter `answers` shows a second answer that a flag would hide.
 */
#include "online/PlayerRecordsTestSupport.h"

#include "app/GameBattleServices.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "online/ArenaAPI.h"
#include "online/TournamentAPI.h"
#include "platform/cloud/LocalCloudStore.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

class GameBattleServicesTest : public PlayerRecordsTest {
protected:
    GameBattleServicesTest() {
        services.Install();
        GamePlay_Data::SetMaxWave(8);
        GameSetup::stageSelect = 1;
        EXPECT_TRUE(Seed(ArenaPaths::RankInfo(1), {{"lastRoom", 0}, {"duration", 24}}));
    }
    // An ASSERT that fails leaves the test body before it lifts its own stall, so the stall is
    // lifted here as well, before the services go.
    ~GameBattleServicesTest() override {
        if (std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open(StoreSettings().storePath))
            store->SetStalled(false);
        services.Uninstall();
    }

    static ArenaRoomPlayerData Run(int wave, double seconds) {
        ArenaRoomPlayerData d;
        d.playerName = "me";
        d.wave = wave;
        d.time = seconds;
        return d;
    }

    GameBattleServices services;
    int answers = 0;
    bool posted = false;
};

TEST_F(GameBattleServicesTest, TheBattlesRunBecomesThePlayersRoomEntry) {
    BattleServices().PostData(Run(3, 170.5), [&](bool ok) { ++answers, posted = ok; });
    ASSERT_TRUE(Wait([&] { return answers == 1; }));
    EXPECT_TRUE(posted);
    nlohmann::json entry = Peek(ArenaPaths::Entry(1, 0, id));
    EXPECT_EQ(entry["wave"], 3);
    // 170.5 seconds are 2 minutes and 50.5 seconds, written with seven decimals.
    EXPECT_EQ(entry["time"], "00:02:50.5000000");
    EXPECT_EQ(entry["id"], id);
    EXPECT_EQ(Peek(ArenaPaths::RoomInfo(1, 0))["map"], 1);
    EXPECT_FALSE(services.Waiting());
}

TEST_F(GameBattleServicesTest, AnImplausibleRunIsNotPosted) {
    // Wave 9 lies above the 8 set by the fixture, and a time of -1 is negative.
    for (ArenaRoomPlayerData run : {Run(9, 10), Run(2, -1)}) {
        SCOPED_TRACE(run.wave);
        // Starts as true, so that the false expected below can only come from the callback.
        answers = 0, posted = true;
        BattleServices().PostData(run, [&](bool ok) { ++answers, posted = ok; });
        ASSERT_TRUE(Wait([&] { return answers == 1; }));
        EXPECT_FALSE(posted);
    }
    EXPECT_TRUE(Peek(ArenaPaths::Entries(1, 0)).is_null());
}

TEST_F(GameBattleServicesTest, AnUploadThatHangsIsAnsweredFalseOnceInsideTheBattlesWait) {
    std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open(StoreSettings().storePath);
    ASSERT_TRUE(store);
    store->SetStalled(true);
    BattleServices().PostData(Run(3, 20), [&](bool ok) { ++answers, posted = ok; });
    // Stops half a second short of the bound; the next advance ends half a second past it.
    driver.AdvanceRealSeconds(GameBattleServices::kUploadBound - 0.5);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(services.Waiting());
    driver.AdvanceRealSeconds(1);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    // What was on its way never answers again.
    store->SetStalled(false);
    // At least 200 ms of real time, with a driver step before each sleep, in which a late answer
    // would raise the count to 2.
    for (int i = 0; i < 100; ++i) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answers, 1);
}

TEST_F(GameBattleServicesTest, TheBattlesTournamentRunBecomesTheBestEntryOfItsKind) {
    TournamentRankData run;
    run.playerName = "me";
    run.wave = 5;
    run.gem = 1234567;
    run.crystal = 5;
    run.time = 61.25;
    for (TournamentType type : {TournamentType::normal, TournamentType::legend}) {
        SCOPED_TRACE(int(type));
        answers = 0, posted = false;
        run.id = id;
        BattleServices().UploadMineData(run, type, [&](bool ok) { ++answers, posted = ok; });
        ASSERT_TRUE(Wait([&] { return answers == 1; }));
        EXPECT_TRUE(posted);
        nlohmann::json entry = Peek(TournamentPaths::Entry(type, id));
        EXPECT_EQ(entry["wave"], 5);
        EXPECT_EQ(entry["gem"], 1234567);
        EXPECT_EQ(entry["time"], "00:01:01.2500000");
    }
    // A worse run keeps the stored one and still stands; one above the battle's waves is refused.
    for (auto [wave, stands, stored] : {std::tuple{4, true, 5}, std::tuple{9, false, 5}}) {
        SCOPED_TRACE(wave);
        // Starts as the opposite of what is expected, so the callback must set it.
        answers = 0, posted = !stands;
        run.wave = wave;
        BattleServices().UploadMineData(run, TournamentType::normal, [&](bool ok) { ++answers, posted = ok; });
        ASSERT_TRUE(Wait([&] { return answers == 1; }));
        EXPECT_EQ(posted, stands);
        // Still 5 in both cases: wave 4 is accepted but does not replace the better run, and wave
        // 9 is refused.
        EXPECT_EQ(Peek(TournamentPaths::Entry(TournamentType::normal, id))["wave"], stored);
    }
    EXPECT_FALSE(services.Waiting());
}

} // namespace
} // namespace lw
