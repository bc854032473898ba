/*
 * Exercises SavePrefs, which keeps numbers as encoded text under an encoded key, on top of the
 * plain store that Prefs() returns. The tests write through one layer and read through the other,
 * so they pin both the stored form and the value the caller gets back. A number is looked up in
 * its scrambled entry first, then in a legacy entry under the plain key, and last in the caller's
 * default. Because Prefs() is shared state, a test that needs a clean or different store installs
 * it with SetPrefs before it touches a key.
 */
#include "data/SavePrefs.h"

#include "DataTestSupport.h"
#include "data/EncodingData.h"
#include "platform/PlatformTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace lw {
namespace {

namespace fs = std::filesystem;

class SavePrefsTest : public test::DataTest {};

TEST_F(SavePrefsTest, EmptyStoreGivesTheCallersDefault) {
    EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 0);
    EXPECT_EQ(SavePrefs::GetInt("WorldMapIndex", 1), 1);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1), 1.0f);
    EXPECT_EQ(SavePrefs::GetString("PlayerName", "profile"), "profile");
}

// Only numbers are scrambled: Gem lands under R2Vt and its plain key stays absent, while the
// string PlayerName is stored as it is under its own name. The integer goes in as the float
// 150.0f, whose four bytes give eight base64 characters, padding included.
TEST_F(SavePrefsTest, NumbersAreStoredScrambledUnderTheEncodedKey) {
    SavePrefs::SetInt("Gem", 150);
    EXPECT_FALSE(Prefs().HasKey("Gem"));
    std::string text = Prefs().GetString("R2Vt", "");
    EXPECT_EQ(text, EncodingData::Encode(150.0f));
    EXPECT_EQ(text.size(), 8u);
    SavePrefs::SetString("PlayerName", "Ann");
    EXPECT_EQ(Prefs().GetString("PlayerName", ""), "Ann");
}

// A float has 24 bits of precision, so integers are exact only up to 2^24 = 16777216. The next
// one, 16777217, lies halfway between two floats and rounds to the even one, 16777216. Near
// 123456789 floats are 8 apart, which gives 123456792.
TEST_F(SavePrefsTest, IntegersRoundTripThroughSinglePrecision) {
    struct Case {
        int in;
        int out;
    } cases[] = {
        {0, 0},
        {-5, -5},
        {16777216, 16777216},
        {16777217, 16777216},
        {-16777217, -16777216},
        {123456789, 123456792},
        // The float nearest to INT_MAX is 2^31, which no int holds: saturated.
        {2147483647, 2147483647},
        {-2147483647 - 1, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SavePrefs::SetInt("Gem", c.in);
        EXPECT_EQ(SavePrefs::GetInt("Gem", 0), c.out) << c.in;
    }
}

// The comparison is exact, not approximate, since the stored text carries the float's own bits.
// The default of 1 differs from each value, so a stored 0.0f can't be mistaken for a missing
// entry.
TEST_F(SavePrefsTest, FloatsRoundTripExactly) {
    for (float f : {0.75f, 0.0f, -0.3f, 1e-30f, 3.4e38f}) {
        SavePrefs::SetFloat("VolumeMusic", f);
        EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1), f);
    }
}

TEST_F(SavePrefsTest, LegacyPlainNumbersAreReadUntilAScrambledEntryExists) {
    Prefs().SetInt("Gem", 7);
    EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 7);
    SavePrefs::SetInt("Gem", 9);
    EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 9);
    // Both entries now exist side by side, and the scrambled 9 hides the plain 7.
    EXPECT_EQ(Prefs().GetInt("Gem", 0), 7) << "a read or write never rewrites the legacy entry";

    Prefs().SetFloat("VolumeSound", 0.25f);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1), 0.25f);
    // A legacy integer passes through the float like a scrambled one.
    Prefs().SetInt("Badges", 16777217);
    EXPECT_EQ(SavePrefs::GetInt("Badges", 0), 16777216);
}

// An entry that can't be turned back into a usable number must act as if it were not there. Each
// case damages the scrambled Gem entry in its own way, then checks both steps of the fallback: the
// default 42 first, and the legacy 7 once that exists.
TEST_F(SavePrefsTest, UnreadableScrambledEntriesReadAsMissing) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& encodedKey);
    } cases[] = {
        {"not base64", [](const std::string& k) { Prefs().SetString(k, "#garbage"); }},
        {"empty text", [](const std::string& k) { Prefs().SetString(k, ""); }},
        {"too long", [](const std::string& k) { Prefs().SetString(k, EncodingData::ToBase64("12345")); }},
        {"a plain number", [](const std::string& k) { Prefs().SetInt(k, 5); }},
        {"NaN",
         [](const std::string& k) {
             // This text decodes cleanly to four bytes, so the refusal has to look at the value
             // and not just at the form.
             Prefs().SetString(k, EncodingData::Encode(std::numeric_limits<float>::quiet_NaN()));
         }},
    };
    for (const Case& c : cases) {
        // A new store for each case, or the legacy 7 written by the case before would answer where
        // 42 is expected.
        SetPrefs(MakeMemoryPrefStore());
        c.damage(EncodingData::Encode(std::string_view("Gem")));
        EXPECT_EQ(SavePrefs::GetInt("Gem", 42), 42) << c.what;
        Prefs().SetInt("Gem", 7);
        EXPECT_EQ(SavePrefs::GetInt("Gem", 42), 7) << c.what << ": falls back to the legacy entry";
    }
    // Four characters is a valid base64 length, but @ is not in its alphabet.
    Prefs().SetString(EncodingData::Encode(std::string_view("VolumeMusic")), "@@@@");
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 0.5f), 0.5f);
}

// Both forms have to go. If only the scrambled 9 were removed, the legacy 7 would show through and
// the key would seem to come back.
TEST_F(SavePrefsTest, DeleteKeyRemovesEveryFormOfTheKey) {
    SavePrefs::SetInt("Gem", 9);
    Prefs().SetInt("Gem", 7);
    SavePrefs::DeleteKey("Gem");
    EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 0);
    EXPECT_FALSE(SavePrefs::HasKey("Gem"));

    SavePrefs::SetString("PlayerName", "Ann");
    SavePrefs::DeleteKey("PlayerName");
    EXPECT_EQ(SavePrefs::GetString("PlayerName", "x"), "x");
}

TEST_F(SavePrefsTest, DeleteAllLeavesOnlyDefaults) {
    SavePrefs::SetInt("Gem", 9);
    SavePrefs::SetFloat("VolumeMusic", 0.5f);
    SavePrefs::SetString("PlayerName", "Ann");
    // A plain entry written past SavePrefs, to show that DeleteAll clears legacy data too.
    Prefs().SetInt("Crystal", 4);
    SavePrefs::DeleteAll();
    EXPECT_EQ(SavePrefs::GetInt("Gem", 1), 1);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1), 1.0f);
    EXPECT_EQ(SavePrefs::GetString("PlayerName", ""), "");
    EXPECT_EQ(SavePrefs::GetInt("Crystal", 0), 0);
    EXPECT_TRUE(Prefs().Keys().empty());
}

fs::path TempDir() {
    return test::TestFolder("save-prefs");
}

// What one run writes, the next run reads: a child process writes the store
// and exits without any clean-up, the test process then opens the file.
TEST_F(SavePrefsTest, ValuesSurviveAProcessRestart) {
    fs::path file = TempDir() / "prefs.db";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetPrefs(OpenSqlitePrefStore(file.string()));
        SavePrefs::SetInt("Gem", 16777217);
        SavePrefs::SetFloat("VolumeMusic", 0.75f);
        SavePrefs::SetString("PlayerName", "Ann");
        SavePrefs::SetInt("Crystal", 3);
        SavePrefs::DeleteKey("Crystal");
        // _exit skips destructors and exit handlers, so whatever the parent finds was on disk
        // without a closing step. It also keeps the child from running on into the rest of the
        // test program.
        _exit(0);
    }
    int status = 0;
    // The child must be gone before the file is opened here, otherwise the reads would race with
    // its writes.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::unique_ptr<IPrefStore> store = OpenSqlitePrefStore(file.string());
    ASSERT_NE(store, nullptr);
    SetPrefs(std::move(store));
    EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 16777216);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1), 0.75f);
    EXPECT_EQ(SavePrefs::GetString("PlayerName", ""), "Ann");
    // The deletion has to survive the restart as well: a default of -1 tells a missing Crystal
    // from the 3 that was first written.
    EXPECT_EQ(SavePrefs::GetInt("Crystal", -1), -1);
    SetPrefs(nullptr);
    fs::remove_all(file.parent_path());
}

} // namespace
} // namespace lw
