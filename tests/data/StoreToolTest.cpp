/*
 * Drives the command line tool that dumps, reads and edits the preference store, by calling its
 * Run with word lists and string streams in place of a real console. The exit code carries the
 * outcome: 0 for success, 1 for a key that isn't there or a write that didn't land, 2 for wrong
 * usage. The tool shares the global store with SavePrefs, GameDatas and Prefs(), so a test can
 * write on one side and check on the other.
 */
#include "data/StoreTool.h"

#include "DataTestSupport.h"
#include "data/EncodingData.h"
#include "data/GameDatas.h"
#include "data/SavePrefs.h"

#include <sstream>

namespace lw {
namespace {

class StoreToolTest : public test::DataTest {
protected:
    std::ostringstream out;
    std::ostringstream err;

    // Both streams are emptied first, so that out and err hold the text of the latest call alone.
    // Tests that loop over commands depend on this.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return StoreTool::Run(args, out, err);
    }
};

// Entries are ordered by the key as shown, not as stored: Gem is kept under R2Vt, which would sort
// after PlayerName, yet it comes before it. An entry that can't be shown as a scrambled number
// keeps its raw key and is listed as a string.
TEST_F(StoreToolTest, DumpShowsEveryEntryDecodedWhereTheKeyIsKnown) {
    SavePrefs::SetInt("Gem", 150);
    SavePrefs::SetFloat("VolumeMusic", 0.75f);
    SavePrefs::SetString("PlayerName", "Ann");
    Prefs().SetInt("Crystal", 7);
    Prefs().SetString("Z2FyYmFnZQ==", "not a number");
    Json dump = StoreTool::Dump();
    Json expected = Json::parse(R"([
        {"key": "Crystal", "form": "legacy-int", "value": 7},
        {"key": "Gem", "form": "number", "value": 150},
        {"key": "PlayerName", "form": "string", "value": "Ann"},
        {"key": "VolumeMusic", "form": "number", "value": 0.75},
        {"key": "Z2FyYmFnZQ==", "form": "string", "value": "not a number"}
    ])");
    EXPECT_EQ(dump, expected) << dump.dump(2);
    EXPECT_EQ(Run({"dump"}), 0);
    EXPECT_EQ(Json::parse(out.str()), expected);
}

TEST_F(StoreToolTest, DumpMarksATextThatIsNotUtf8InsteadOfFailing) {
    // The length of 8 is given because the text holds a zero byte, where a plain C string would
    // end.
    Prefs().SetString("Name\xff", std::string("A\xc3\xa9\\\xc3(\x00z", 8));
    Prefs().SetString("Plain", "ok");
    ASSERT_EQ(Run({"dump"}), 0) << err.str();
    Json dump = Json::parse(out.str());
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0]["key"], "Name\\xff");
    // The valid two-byte character stays. The backslash is doubled so that it can't be confused
    // with an escape, and the stray byte c3 becomes the four characters \xc3. That adds 1 and 3 to
    // the 8 bytes, hence 12.
    EXPECT_EQ(dump[0]["value"], std::string("A\xc3\xa9\\\\\\xc3(\0z", 12));
    EXPECT_EQ(dump[0]["escaped"], true);
    // The flag marks only entries that were changed, so a reader knows when to undo the escapes.
    EXPECT_FALSE(dump[1].contains("escaped"));
}

// The tool must print what the game would see, so 16777217 comes out rounded to 16777216 and the
// legacy Crystal is found too. A missing key gives code 1 and prints nothing to out, rather than a
// default that looks like a stored value.
TEST_F(StoreToolTest, GetReadsAsTheGameReads) {
    SavePrefs::SetInt("Gem", 16777217);
    Prefs().SetInt("Crystal", 7);
    SavePrefs::SetString("PlayerName", "Ann");
    struct Case {
        const char* key;
        int code;
        const char* printed;
    } cases[] = {{"Gem", 0, "16777216\n"}, {"Crystal", 0, "7\n"}, {"PlayerName", 0, "Ann\n"}, {"Badges", 1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run({"get", c.key}), c.code) << c.key;
        EXPECT_EQ(out.str(), c.printed) << c.key;
    }
}

TEST_F(StoreToolTest, SetWritesThroughTheScrambler) {
    EXPECT_EQ(Run({"set-int", "Gem", "500"}), 0);
    EXPECT_EQ(GameDatas::Gem(), 500);
    EXPECT_TRUE(Prefs().HasKey(EncodingData::Encode(std::string_view("Gem"))));
    EXPECT_EQ(Run({"set-float", "VolumeSound", "0.25"}), 0);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1), 0.25f);
    EXPECT_EQ(Run({"set-string", "HeroesUsed", "[1,3]"}), 0);
    // The list [1,3] is stored as text, and the game side parses it into hero ids.
    EXPECT_EQ(GameDatas::heroesUsed(), (std::vector<HeroID>{HeroID::andor, HeroID::arine}));
}

// Numbers must be whole words in range: 12abc has a tail and 99999999999 doesn't fit in 32 bits. A
// nan is refused because SavePrefs would read it back as missing.
TEST_F(StoreToolTest, BadUsageChangesNothing) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"drop"},
        {"get"},
        {"dump", "extra"},
        {"set-int", "Gem"},
        {"set-int", "Gem", "12abc"},
        {"set-int", "Gem", "99999999999"},
        {"set-int", "Gem", ""},
        {"set-float", "VolumeSound", "loud"},
        {"set-float", "VolumeSound", "nan"},
        {"set-string", "", "x"},
    };
    for (const auto& args : bad) {
        EXPECT_EQ(Run(args), 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(err.str().empty());
    }
    // Checked once after the loop, as no bad command may have left an entry behind.
    EXPECT_TRUE(Prefs().Keys().empty());
}

// A store that refuses every write, as a full disk or a read-only file does.
class RefusingStore final : public IPrefStore {
public:
    // Each refused change is only counted, never thrown, so a caller has to ask in order to
    // notice.
    void SetInt(std::string_view, int32_t) override { ++m_failed; }
    void SetFloat(std::string_view, float) override { ++m_failed; }
    void SetString(std::string_view, std::string_view) override { ++m_failed; }
    // The getters hand back the fallback, so reading a value after writing it shows the loss as
    // well as FailedWrites does.
    int32_t GetInt(std::string_view, int32_t fallback) const override { return fallback; }
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override { ++m_failed; }
    void DeleteAll() override { ++m_failed; }
    std::vector<std::string> Keys() const override { return {}; }
    uint64_t FailedWrites() const override { return m_failed; }

private:
    uint64_t m_failed = 0;
};

// The commands are well formed, so the failure must be 1 and not the 2 of a usage error.
TEST_F(StoreToolTest, AWriteThatDoesNotLandFails) {
    SetPrefs(std::make_unique<RefusingStore>());
    // The first element spells out its type so that the compiler can deduce the type of the whole
    // list.
    for (std::vector<std::string> args : {std::vector<std::string>{"set-int", "Gem", "100"},
                                          {"set-float", "VolumeSound", "0.5"},
                                          {"set-string", "Language", "French"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(Run(args), 1);
        EXPECT_NE(err.str().find("did not reach the store"), std::string::npos) << err.str();
    }
}

// The message has to name the actual mistake, such as the unknown word or the missing value, so
// each case looks for its own fragment in err.
TEST_F(StoreToolTest, UsageErrorsSayWhatWasWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no command"},
        {{"drop"}, "'drop'"},
        {{"get"}, "one key"},
        {{"dump", "extra"}, "no more words"},
        {{"set-int", "Gem"}, "a key and a value"},
    };
    for (const auto& [args, mention] : cases) {
        SCOPED_TRACE(mention);
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find(mention), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace lw
