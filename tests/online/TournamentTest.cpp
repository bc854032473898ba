/*
 * These tests run the tournament calls against a test cloud: they seed records, call the API
 * through helpers that wait for the callback, and then peek at what is stored. Uploading keeps a
 * player's best result, downloading gathers setup, entries and tops into one bundle, claiming
 * takes a top away, and rotating uses a downloaded bundle to close a due period and open the next.
 * The order matters for rotation, since the bundle tells which period the caller has seen. The
 * clock is fixed, so the limits around a period's end can be tested to the minute.
 */
#include "PlayerRecordsTestSupport.h"

#include "online/AccountAPI.h"
#include "online/TournamentAPI.h"
#include "platform/EventLog.h"
#include "platform/Time.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

constexpr TournamentType kTournamentNormal = TournamentType::normal;
// In milliseconds, the unit of the fixed clock.
constexpr int64_t kTournamentMinute = 60'000;
// 2026-12-28T00:00:00Z
constexpr int64_t kTournamentNow = 1'798'416'000'000;

class TournamentTest : public PlayerRecordsTest {
protected:
    // The clock is installed before the test body runs, since setups are seeded relative to it.
    // Captured events are cleared so that counts start at zero.
    TournamentTest() {
        SetWallClock(&clock);
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
    }
    // The clock is a member of this fixture, so it has to be uninstalled here, before the members
    // are destroyed.
    ~TournamentTest() override {
        Reachability::SetSource(nullptr);
        EventLog::SetCapture(false);
        SetWallClock(nullptr);
    }

    static PlayerRankStruct Run(std::string who, int wave, int64_t seconds) {
        PlayerRankStruct e;
        e.id = std::move(who);
        e.playerName = "P";
        e.wave = wave;
        e.time = seconds * DateTime::TicksPerSecond;
        return e;
    }
    static nlohmann::json Json(const PlayerRankStruct& e) { return nlohmann::json::parse(e.ToJson().dump()); }
    DateTime Minutes(int64_t fromNow) const {
        return DateTime::FromUnixMillis(clock.now + fromNow * kTournamentMinute, DateTimeKind::Utc);
    }
    // A normal period that ended `minutesAgo` (it ran five days).
    TournamentSetup Ended(int64_t minutesAgo) const {
        // A negative argument puts the end in the future: Ended(-60) is a period that still runs
        // for an hour.
        return TournamentSetup{Minutes(-minutesAgo - 5 * 24 * 60), Minutes(-minutesAgo), 1, {}};
    }
    // An ASSERT in a helper leaves just the helper, and it needs a void return type. The same
    // applies to SeedEntries.
    void SeedSetup(const TournamentSetup& s, TournamentType type = kTournamentNormal) {
        ASSERT_TRUE(Seed(TournamentPaths::Setup(type), nlohmann::json::parse(s.ToJson(type).dump())));
    }
    // `count` entries "p00", "p01", ... best first (wave 100, 99, ...).
    void SeedEntries(int count, TournamentType type = kTournamentNormal) {
        nlohmann::json all = nlohmann::json::object();
        for (int i = 0; i < count; ++i) {
            // The padding keeps two-digit names in text order equal to their ranking, for up to
            // 100 entries.
            std::string who = "p" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            all[who] = Json(Run(who, 100 - i, 60));
        }
        ASSERT_TRUE(Seed(TournamentPaths::Entries(type), all));
    }

    // maxWave is the highest wave the caller holds plausible; the default of -1 sets no such limit
    // for the waves uploaded here. The result says whether the call succeeded, which is also true
    // when a better stored entry was left alone.
    bool Upload(PlayerRankStruct e, int maxWave = -1) {
        bool done = false, ok = false;
        TournamentAPI::UploadMineData(
            std::move(e), kTournamentNormal, [&](bool r) { done = true, ok = r; }, CancelScope::Scene(), maxWave);
        // The callback writes to locals of this helper, so it must have run before the helper
        // returns. The overlay has to be gone by then too.
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return ok;
    }
    TournamentData Download(TournamentType type = kTournamentNormal) {
        bool done = false;
        TournamentData got;
        TournamentAPI::DownloadData(type, [&](TournamentData d) { done = true, got = std::move(d); });
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return got;
    }
    // Three outcomes are told apart: a rank above 0 was taken, -1 without failed means there was
    // nothing to take, and failed means the cloud did not answer.
    TournamentClaim Claim() {
        bool done = false;
        TournamentClaim got;
        TournamentAPI::ResignTop(kTournamentNormal, id, [&](TournamentClaim c) { done = true, got = c; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return got;
    }
    // True means that this very call rotated the period. The bundle is passed in, so a test can
    // hand over an old or altered one.
    bool Rotate(const TournamentData& seen) {
        bool done = false, ok = false;
        TournamentAPI::Rotate(kTournamentNormal, seen, [&](bool r) { done = true, ok = r; });
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return ok;
    }
    std::optional<TournamentSetup> StoredSetup() {
        return TournamentSetup::FromJson(Peek(TournamentPaths::Setup(kTournamentNormal)), "stored");
    }

    FixedWallClock clock{kTournamentNow};
};

TEST_F(TournamentTest, OnlyABetterResultIsWrittenAndAnEqualOrWorseOneStillStands) {
    struct Case {
        const char* name;
        int wave;
        int64_t seconds;
        // The stored (wave, seconds) afterwards.
        int storedWave;
        int64_t storedSeconds;
    };
    ASSERT_TRUE(Upload(Run(id, 10, 60)));
    EXPECT_EQ(PlayerRankStruct::FromJson(Peek(TournamentPaths::Entry(kTournamentNormal, id)), "t")->wave, 10);
    // The cases build on each other, each starting from what the one before left. After 61 seconds
    // replace 60, 11 waves in one second still win, because waves are compared before time. The
    // upload reports success in all of them.
    for (const Case& c : {Case{"fewer waves", 9, 500, 10, 60}, Case{"equal waves, shorter", 10, 30, 10, 60},
                          Case{"equal waves, equal time", 10, 60, 10, 60}, Case{"equal waves, longer", 10, 61, 10, 61},
                          Case{"more waves", 11, 1, 11, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Upload(Run(id, c.wave, c.seconds)));
        std::optional<PlayerRankStruct> stored =
            PlayerRankStruct::FromJson(Peek(TournamentPaths::Entry(kTournamentNormal, id)), "t");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->wave, c.storedWave);
        EXPECT_EQ(stored->time, c.storedSeconds * DateTime::TicksPerSecond);
    }
}

TEST_F(TournamentTest, ImplausibleOrForeignResultsAreNotPosted) {
    // Refused in turn: wave 21 above the limit of 20, a negative time, and an entry under another
    // player's id. The peek below shows that none of them left anything behind.
    EXPECT_FALSE(Upload(Run(id, 21, 10), 20));
    EXPECT_FALSE(Upload(Run(id, 5, -3)));
    EXPECT_FALSE(Upload(Run("somebody-else", 5, 3)));
    EXPECT_TRUE(Peek(TournamentPaths::Entries(kTournamentNormal)).is_null());
    // The rules refuse a wave that is no number, whatever the client sends.
    std::unique_ptr<ICloudDatabase> device = Device(id);
    // Writing through a device's own database goes past TournamentAPI and its checks, so the
    // refusal has to come from the cloud side. ok starts as true so that the callback must clear
    // it.
    bool done = false, ok = true;
    device->Set(TournamentPaths::Entry(kTournamentNormal, id), {{"id", id}, {"wave", "9999"}},
                [&](const CloudResult& r) { done = true, ok = r.ok; });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_FALSE(ok);
}

TEST_F(TournamentTest, TheBundleHoldsTheFiftyBestAndTheOwnEntryWithoutBannedIds) {
    SeedSetup(Ended(-60));
    SeedEntries(60);
    // With one wave the own entry ranks behind all 60 others. It is added to the fifty best, which
    // makes 51.
    ASSERT_TRUE(Seed(TournamentPaths::Entry(kTournamentNormal, id), Json(Run(id, 1, 1))));
    // Ranks 0 and 51 lie just outside the table and must not reach the bundle.
    ASSERT_TRUE(Seed(TournamentPaths::Tops(kTournamentNormal), {{"p00", 1}, {"p01", 2}, {"zero", 0}, {"high", 51}}));
    TournamentData d = Download();
    EXPECT_TRUE(d.complete);
    ASSERT_TRUE(d.setup);
    EXPECT_EQ(d.playerDatas.size(), 51u);
    EXPECT_TRUE(d.playerDatas.count(id));
    EXPECT_TRUE(d.playerDatas.count("p49"));
    EXPECT_FALSE(d.playerDatas.count("p50"));
    EXPECT_EQ(d.playerTops, (std::map<std::string, int>{{"p00", 1}, {"p01", 2}}));

    // The ban is stored apart from the tournament, so the second download has to filter the same
    // entries and tops by it. The next best then leads.
    ASSERT_TRUE(Seed(CloudPath::Literal(AccountAPI::path).Child("p00"), true));
    d = Download();
    EXPECT_FALSE(d.playerDatas.count("p00"));
    EXPECT_FALSE(d.playerTops.count("p00"));
    EXPECT_TRUE(d.playerTops.count("p01"));
    EXPECT_EQ(d.BestFirst().front().id, "p01");
}

TEST_F(TournamentTest, ABadSetupOrAFailedReadIsToldApartFromNothingStored) {
    // Nothing stored is a complete answer without a setup, and setupBad stays false.
    TournamentData empty = Download();
    EXPECT_TRUE(empty.complete);
    EXPECT_FALSE(empty.setup);
    EXPECT_FALSE(empty.setupBad);

    ASSERT_TRUE(Seed(TournamentPaths::Setup(kTournamentNormal), {{"start", "later"}, {"end", "2026-01-01T00:00:00Z"}}));
    TournamentData bad = Download();
    EXPECT_FALSE(bad.setup);
    EXPECT_TRUE(bad.setupBad);
    // An unreadable setup must not pass for a missing one, or a client could replace a period it
    // failed to understand.
    EXPECT_FALSE(Rotate(bad));

    GoOffline();
    EXPECT_FALSE(Download().complete);
}

TEST_F(TournamentTest, ATopIsClaimedOnceAndAFailedClaimSaysSo) {
    ASSERT_TRUE(Seed(TournamentPaths::Top(kTournamentNormal, id), 12));
    TournamentClaim first = Claim();
    EXPECT_EQ(first.rank, 12);
    EXPECT_FALSE(first.failed);
    // The first claim removed the top, so this one finds nothing. That is an ordinary answer and
    // not a failure.
    TournamentClaim second = Claim();
    EXPECT_EQ(second.rank, -1);
    EXPECT_FALSE(second.failed);
    ASSERT_EQ(EventLog::OfType("tournament_claimed").size(), 1u);
    EXPECT_EQ(EventLog::OfType("tournament_claimed")[0]["rank"], 12);

    ASSERT_TRUE(Seed(TournamentPaths::Top(kTournamentNormal, id), 3));
    GoOffline();
    TournamentClaim offline = Claim();
    EXPECT_TRUE(offline.failed);
    EXPECT_EQ(offline.rank, -1);
    GoOffline(false);

    // Two devices of one player at once: one grant.
    int done = 0, granted = 0;
    // Both calls start before either has finished, and the other device's transaction joins them,
    // so three claimants compete for the one top.
    for (int i = 0; i < 2; ++i)
        TournamentAPI::ResignTop(kTournamentNormal, id, [&](TournamentClaim c) { ++done, granted += c.rank > 0; });
    std::unique_ptr<ICloudDatabase> other = Device(id);
    bool otherDone = false, otherTook = false;
    other->RunTransaction(
        TournamentPaths::Top(kTournamentNormal, id),
        [](nlohmann::json& data) {
            // Null means someone else has taken the top already; aborting keeps this side from
            // counting a grant. Otherwise writing null removes it in the same step.
            if (data.is_null())
                return CloudUpdate::Abort;
            data = nullptr;
            return CloudUpdate::Commit;
        },
        [&](const CloudTransactionResult& r) { otherDone = true, otherTook = r.committed; });
    ASSERT_TRUE(Wait([&] { return done == 2 && otherDone; }));
    // Exactly one of the three may win, whichever it is.
    EXPECT_EQ(granted + int(otherTook), 1);
}

TEST_F(TournamentTest, ADuePeriodIsRotatedOnceWithTopsForTheFirstFifty) {
    struct Case {
        const char* name;
        int entries;
        size_t tops;
    };
    for (const Case& c : {Case{"no entries", 0, 0}, Case{"51 entries", 51, 50}}) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        // Clears the whole kind, so that the second case does not inherit the period the first one
        // opened.
        ASSERT_TRUE(Seed(TournamentPaths::Kind(kTournamentNormal), nullptr));
        // One minute past the thirty that must follow the end, so the period is due.
        SeedSetup(Ended(31));
        // A top left from the period before must be replaced and not merged with the new ones.
        ASSERT_TRUE(Seed(TournamentPaths::Tops(kTournamentNormal), {{"old", 1}}));
        SeedEntries(c.entries);
        TournamentData seen = Download();
        ASSERT_TRUE(Rotate(seen));
        nlohmann::json tops = Peek(TournamentPaths::Tops(kTournamentNormal));
        std::map<std::string, int> stored = TournamentTopsFromJson(tops, "tops");
        EXPECT_EQ(stored.size(), c.tops);
        if (c.tops) {
            EXPECT_EQ(stored.at("p00"), 1);
            EXPECT_EQ(stored.at("p49"), 50);
        }
        EXPECT_FALSE(stored.count("old"));
        // Entries belong to the closed period and are removed once their tops are written.
        EXPECT_TRUE(Peek(TournamentPaths::Entries(kTournamentNormal)).is_null());
        std::optional<TournamentSetup> next = StoredSetup();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->start, Minutes(10));
        EXPECT_EQ(next->end, Minutes(5 * 24 * 60));
        ASSERT_EQ(EventLog::OfType("tournament_rotated").size(), 1u);
        EXPECT_EQ(EventLog::OfType("tournament_rotated")[0]["by"], "client");
        // The new period waits: nothing more to rotate.
        EXPECT_FALSE(Rotate(Download()));
    }
}

TEST_F(TournamentTest, APeriodIsNotRotatedBeforeItIsDueNorWithoutCloudTimeNorBesideTheJob) {
    SeedEntries(3);
    SeedSetup(Ended(20));
    EXPECT_FALSE(Rotate(Download()));
    // Exactly thirty minutes after the end is still too early, because the test is strict.
    SeedSetup(Ended(30));
    EXPECT_FALSE(Rotate(Download()));

    // From here on the period is due, so each refusal below has another cause: first a bundle
    // marked incomplete, then a job that is recorded as running.
    SeedSetup(Ended(31));
    TournamentData seen = Download();
    seen.complete = false;
    EXPECT_FALSE(Rotate(seen));

    ASSERT_TRUE(Seed(TournamentPaths::Job(), {{"running", true}, {"intervalSeconds", 60}}));
    EXPECT_FALSE(Rotate(Download()));
    // The refused attempts must leave both the entries and the setup as they were.
    EXPECT_EQ(Peek(TournamentPaths::Entries(kTournamentNormal)).size(), 3u);
    EXPECT_EQ(StoredSetup(), Ended(31));
    EXPECT_TRUE(EventLog::OfType("tournament_rotated").empty());
}

TEST_F(TournamentTest, OfTwoRotatorsOneCommitsAndALateOneTouchesNothing) {
    SeedEntries(5);
    SeedSetup(Ended(40));
    TournamentData seen = Download();
    int done = 0, rotated = 0;
    // Both calls carry the same bundle and see the same due period, so the bundle alone cannot
    // decide between them; the stored state has to.
    for (int i = 0; i < 2; ++i)
        TournamentAPI::Rotate(kTournamentNormal, seen, [&](bool ok) { ++done, rotated += ok; });
    ASSERT_TRUE(Wait([&] { return done == 2; }));
    EXPECT_EQ(rotated, 1);
    EXPECT_EQ(EventLog::OfType("tournament_rotated").size(), 1u);

    // The new period: a claimed top and an entry of its own; a late rotator with the old bundle.
    std::optional<TournamentSetup> current = StoredSetup();
    ASSERT_TRUE(current);
    // Stands for a player who has already claimed. If the late rotator wrote the tops again, p00
    // could claim a second time; if it cleared the entries, "fresh" would lose a result of the new
    // period.
    ASSERT_TRUE(Seed(TournamentPaths::Top(kTournamentNormal, "p00"), nullptr));
    ASSERT_TRUE(Seed(TournamentPaths::Entry(kTournamentNormal, "fresh"), Json(Run("fresh", 2, 2))));
    EXPECT_FALSE(Rotate(seen));
    EXPECT_EQ(StoredSetup(), current);
    EXPECT_TRUE(Peek(TournamentPaths::Top(kTournamentNormal, "p00")).is_null());
    EXPECT_FALSE(Peek(TournamentPaths::Entry(kTournamentNormal, "fresh")).is_null());
}

class TournamentSignedOutTest : public PlayerRecordsTest {
protected:
    // Passing false sets the fixture up without a signed-in player.
    TournamentSignedOutTest() : PlayerRecordsTest(false) {}
};

TEST_F(TournamentSignedOutTest, WithoutAPlayerEveryStepFailsAtOnce) {
    // Each flag starts at the opposite of what is expected, so a callback that does not run fails
    // the test. There is no waiting: the answers must come before the calls return.
    bool uploaded = true, downloaded = false, claimed = false;
    TournamentAPI::UploadMineData(PlayerRankStruct{}, kTournamentNormal, [&](bool ok) { uploaded = ok; });
    TournamentAPI::DownloadData(kTournamentNormal, [&](TournamentData d) { downloaded = !d.complete; });
    TournamentAPI::ResignTop(kTournamentNormal, "", [&](TournamentClaim c) { claimed = c.rank == -1 && !c.failed; });
    EXPECT_FALSE(uploaded);
    EXPECT_TRUE(downloaded);
    EXPECT_TRUE(claimed);
}

} // namespace
} // namespace lw
