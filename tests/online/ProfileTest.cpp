/*
 * Covers the pushing, reading and repairing of player profiles in the cloud, the cleaning of
 * edited names, and the lookup of avatar pictures. The fixture turns each callback into a return
 * value by stepping the engine until it has come. Profile tests push the player's own profile or
 * seed a stored one, then compare what is read back and what was logged. Picture tests register
 * canned HTTP responses and count requests, which is how an answer from memory or from a file is
 * told apart from a download.
 */
#include "PlayerRecordsTestSupport.h"

#include "data/CountryCode.h"
#include "data/HeroDatabase.h"
#include "online/NationalAPI.h"
#include "online/PlayerName.h"
#include "online/Profile.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RuntimeSprites.h"
#include "shell/GameLayout.h"
#include "shell/StreamingAssets.h"

namespace lw {
namespace {

class ProfileTest : public PlayerRecordsTest {
protected:
    // The flag host and the loaded pictures are static and would otherwise carry over into the
    // next test.
    ~ProfileTest() override {
        NationalAPI::SetFlagHost("");
        NationalAPI::Reset();
    }

    // An empty result is a valid answer here, so a separate flag records that the callback has
    // come.
    std::optional<Profile> Get(std::string_view who) {
        bool done = false;
        std::optional<Profile> got;
        Profile::GetProfile(who, [&](std::optional<Profile> p) { done = true, got = std::move(p); });
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return got;
    }
    bool Push(const Profile& p) {
        bool done = false, ok = false;
        Profile::PushProfile(p, [&](bool success) { done = true, ok = success; });
        EXPECT_TRUE(Wait([&] { return done; }));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        return ok;
    }
    // The answer of GetIcon, and whether it came inside the call.
    std::pair<std::optional<std::string>, bool> Icon(int code) {
        bool done = false;
        std::optional<std::string> got;
        NationalAPI::GetIcon(code, [&](std::optional<std::string> sprite) { done = true, got = std::move(sprite); });
        // Must be read before the wait, after which done would be true for a slow answer as well.
        bool atOnce = done;
        EXPECT_TRUE(Wait([&] { return done; }));
        return {got, atOnce};
    }
    // Gets the encoded bytes of a plain square by saving it through StreamingAssets and loading
    // the file again; the text is empty if the file cannot be read.
    std::string Png(int side) {
        EXPECT_TRUE(StreamingAssets::SaveImage("scratch", "made", Bitmap::Filled(side, side, 10, 120, 10, 255)));
        return StreamingAssets::LoadDatas("scratch", "made").value_or("");
    }
};

TEST_F(ProfileTest, AProfileRoundTripsWithItsKeysInOrder) {
    GameDatas::SetGem(1234);
    // A negative code names a built-in avatar, as -5 gives avatar_default_5 further down, and the
    // sign has to survive the round trip.
    GameDatas::SetNational(-7);
    Profile mine = Profile::GetMine();
    EXPECT_EQ(mine.id, id);
    EXPECT_EQ(mine.heroesProfile.size(), ResourcesData::GetHeroDatabases().size());
    EXPECT_EQ(mine.gems, 1234);

    std::vector<std::string> keys;
    // The ordered JSON type keeps keys as they were inserted, where the plain one would sort them
    // and hide a wrong order. The value is kept in a variable because begin and end must come from
    // the same object.
    const nlohmann::ordered_json written = mine.ToJson();
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "playerName", "national", "playerLevel", "expCurrent",
                                              "stageUnlocked", "starsNormal", "starsHell", "starsNightmare", "gems",
                                              "crystals", "vipLevel", "heroesProfile", "pets", "towers"}));
    // Compares the exact text, since Item4 has to be written as a boolean while the other three
    // are numbers.
    EXPECT_EQ(mine.ToJson()["heroesProfile"][0].dump(), R"({"Item1":1,"Item2":1,"Item3":0,"Item4":true})");

    ASSERT_TRUE(Push(mine));
    EXPECT_EQ(Get(id), mine);
}

TEST_F(ProfileTest, AnUnusableIdAnswersAtOnceWithoutACall) {
    // An id can be unusable by being empty or by being one byte longer than a key may be.
    for (const std::string& who : {std::string(), std::string(CloudPath::kMaxKeyBytes + 1, 'x')}) {
        SCOPED_TRACE(who.size());
        Profile p = Profile::GetMine();
        p.id = who;
        // No wait follows, so the callbacks must have run inside the calls. The optionals tell a
        // callback that answered false from one that never came, and read turns true only on an
        // empty answer.
        std::optional<bool> pushed, deleted;
        bool read = false;
        Profile::PushProfile(p, [&](bool ok) { pushed = ok; });
        Profile::DeleteProfile(who, [&](bool ok) { deleted = ok; });
        Profile::GetProfile(who, [&](std::optional<Profile> got) { read = !got; });
        EXPECT_EQ(pushed, false);
        EXPECT_EQ(deleted, false);
        EXPECT_TRUE(read);
        EXPECT_FALSE(GameLayout::IsProcessShown());
    }
}

TEST_F(ProfileTest, NothingOrSomethingUnusableStoredIsNoData) {
    struct Case {
        const char* name;
        nlohmann::json stored;
    };
    // The null case stands for a profile that was never stored; the other two are present but are
    // not objects.
    const Case cases[] = {{"nothing", nullptr}, {"a text", "garbage"}, {"a number", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Seed(CloudPath::Literal("Profile/other"), c.stored));
        EXPECT_EQ(Get("other"), std::nullopt);
    }
    // Being offline gives the same empty answer as a missing profile, so a caller cannot tell the
    // two apart from the result.
    GoOffline();
    EXPECT_EQ(Get(id), std::nullopt);
}

TEST_F(ProfileTest, AnotherPlayersProfileShowsWhatThisGameKnowsAndLogsTheRest) {
    // Mixes values that are corrected with entries that are dropped. The level of -1 becomes 0,
    // the VIP level of 999 becomes the last one there is, and the gems text becomes 0. The first
    // hero has an unknown id and the third is no object, so only the second stays, with level 80
    // cut to the maximum and Item3 reset from 99 to 0. The pet and the tower have unknown ids and
    // go too.
    nlohmann::json stored = {
        {"id", "other"},
        {"playerName", "<size=99>x"},
        {"playerLevel", -1},
        {"vipLevel", 999},
        {"gems", "lots"},
        {"heroesProfile",
         {{{"Item1", 999}, {"Item2", 5}}, {{"Item1", 1}, {"Item2", 80}, {"Item3", 99}, {"Item4", true}}, "x"}},
        {"pets", {{{"Item1", 12345}, {"Item2", 3}}}},
        {"towers", {{{"Item1", -4}, {"Item2", true}}}},
    };
    ASSERT_TRUE(Seed(CloudPath::Literal("Profile/other"), stored));
    std::optional<Profile> got = Get("other");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->playerName, "<size=99>x");
    EXPECT_EQ(got->playerLevel, 0);
    EXPECT_EQ(got->vipLevel, ResourcesData::GetCountVIPDatabases() - 1);
    EXPECT_EQ(got->gems, 0);
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(got->heroesProfile.size(), 1u);
    EXPECT_EQ(got->heroesProfile[0], (HeroProfile{HeroID::andor, HeroDatabase::kLevelMax, 0, true}));
    EXPECT_TRUE(got->pets.empty());
    EXPECT_TRUE(got->towers.empty());
    // Corrected values and dropped entries alike are logged with their place in the record, the
    // index being that of the stored list and not of the shortened result.
    for (const char* place : {"Profile/other: heroesProfile[0].Item1", "heroesProfile[1].Item3", "heroesProfile[2]",
                              "pets[0].Item1", "towers[0].Item1", "playerLevel", "vipLevel", "gems"})
        EXPECT_TRUE(Logged(place)) << place;
}

TEST_F(ProfileTest, AProfileIsWrittenOnlyUnderItsOwnId) {
    Profile mine = Profile::GetMine();
    nlohmann::ordered_json claimed = mine.ToJson();
    // The raw upload lets path and content disagree: the player's own path, with somebody else's
    // id inside. The push further down tries a profile that carries the other id from the start.
    claimed["id"] = "somebody-else";
    // ok starts as true, so the false expected below can only have come from the callback.
    bool done = false, ok = true;
    CloudDatabaseManager::UploadDatabaseJson(Profile::PathOf(id), claimed.dump(), [&](bool s) { done = true, ok = s; });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_FALSE(ok);
    Profile other = mine;
    other.id = "somebody-else";
    EXPECT_FALSE(Push(other));
    // The unchanged profile still goes through, which shows that the refusals were about the id
    // and not about the connection or the other fields.
    EXPECT_TRUE(Push(mine));
}

TEST_F(ProfileTest, NamesAreCutAndCleanedAndAnEmptyEditKeepsTheOldName) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The order matters: the second and third rows keep the "Ann" left by the first. The 26
    // letters are cut to 20, and the row of two-byte letters is also cut to 20 of them, or 40
    // bytes, so the limit counts characters. Control characters and the stray byte 0xFF are
    // removed, while the markup stays. One literal is split after \x7f because the d would
    // otherwise be read as part of the escape.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", "Ann"},
        {"\t\n\x01", "Ann"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"a\tb\nc\x7f"
         "d",
         "abcd"},
        {"<size=99>x", "<size=99>x"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"bad\xFFutf", "badutf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayerName::Edit(c.typed);
        EXPECT_EQ(GameDatas::playerName(), c.stored);
    }
}

TEST_F(ProfileTest, AvatarPicturesComeFromTheAssetsTheCacheOrOneDownload) {
    constexpr int kCountry = 840;
    const std::string url = "https://flags.example/png/225/country-squared/840.png";
    // Counts the requests made so far, so an unchanged number means that nothing was downloaded.
    auto requests = [&] { return http->Requests().size(); };

    // Built-in and none: at once, no file, no request.
    EXPECT_EQ(Icon(-5), std::make_pair(std::optional<std::string>("avatar_default_5"), true));
    EXPECT_EQ(Icon(0), std::make_pair(std::optional<std::string>(), true));
    // No flag host: the default icon.
    EXPECT_EQ(Icon(kCountry), std::make_pair(std::optional<std::string>(), true));
    EXPECT_EQ(requests(), 0u);

    NationalAPI::SetFlagHost("https://flags.example");
    EXPECT_EQ(NationalAPI::FlagUrl(kCountry), url);
    // The first lookup has to download, so only its sprite name is compared and not whether it
    // came at once.
    http->AddResponse(url, HeadlessHttpClient::Canned(200, Png(225)));
    EXPECT_EQ(Icon(kCountry).first, "NationalIcon/840");
    EXPECT_EQ(requests(), 1u);
    EXPECT_TRUE(StreamingAssets::LoadDatas(NationalAPI::kFolder, "840").has_value());
    // The sprite is loaded by now, so this answer must come inside the call.
    EXPECT_EQ(Icon(kCountry), std::make_pair(std::optional<std::string>("NationalIcon/840"), true));
    // The next run reads the file.
    NationalAPI::Reset();
    // The reset has dropped the sprite but not the saved file, so the next lookup loads from disk
    // and the request count stays at 1.
    EXPECT_FALSE(RuntimeSprites::Has("NationalIcon/840"));
    EXPECT_EQ(Icon(kCountry).first, "NationalIcon/840");
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(Icon(0).first, std::nullopt);
    EXPECT_EQ(requests(), 1u) << "none is never fetched";
}

TEST_F(ProfileTest, AFlagThatIsNoSoundImageIsNotKeptAndNotAskedForAgain) {
    NationalAPI::SetFlagHost("https://flags.example/");
    struct Case {
        int code;
        std::string body;
    };
    // A text, a real picture that is too large at 600 pixels a side where 225 was accepted, and an
    // empty body: each arrives with status 200, so the content alone must lead to the refusal.
    const Case cases[] = {{250, "not a picture"}, {276, Png(600)}, {380, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        http->AddResponse(NationalAPI::FlagUrl(c.code), HeadlessHttpClient::Canned(200, c.body));
        // Taken afresh for each case: the first lookup adds one request and the second none, which
        // leaves exactly one more after both.
        size_t before = http->Requests().size();
        EXPECT_EQ(Icon(c.code).first, std::nullopt);
        EXPECT_FALSE(StreamingAssets::LoadDatas(NationalAPI::kFolder, std::to_string(c.code)).has_value());
        // The failure is remembered, so the second answer comes inside the call although no file
        // was kept.
        EXPECT_EQ(Icon(c.code), std::make_pair(std::optional<std::string>(), true));
        EXPECT_EQ(http->Requests().size(), before + 1);
    }
}

} // namespace
} // namespace lw
