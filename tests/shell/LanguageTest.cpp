/*
 * Checks how texts are looked up by key and language, from parsing tab-separated sheets to the
 * label formatter. Most tests give UseSheets one string per sheet, with languages in the first row
 * and keys in the first column, and read the merged tables back through GetText. The chosen
 * language lives in Prefs and is cached by LanguageManager, so the order of storing, reading and
 * Reload decides what a lookup sees. The formatter and icon tags at the end need no sheet.
 */
#include "ShellTestSupport.h"

#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "platform/PrefStore.h"

#include <memory>

namespace lw {
namespace {

using LanguageTest = ShellTest;

TEST_F(LanguageTest, TextsByKeyAndLanguage) {
    UseSheets({"Key\tA\tB\nk\ta\tb\nonlyA\tfirst\n"});
    EXPECT_EQ(LanguageManager::GetText("k", "A"), "a");
    EXPECT_EQ(LanguageManager::GetText("k", "B"), "b");
    // A row without the cell of B falls back to the default language.
    EXPECT_EQ(LanguageManager::GetText("onlyA", "B"), "first");
    // An unknown key gives a phrase that names it rather than an empty text, so the gap can be
    // seen on a label.
    EXPECT_EQ(LanguageManager::GetText("missing", "B"), "Have no key missing");
    EXPECT_TRUE(Logged("has no cell for language B"));
}

TEST_F(LanguageTest, MissingCellWithAnotherDefaultShowsTheMissingPhrase) {
    // The second argument makes B the default. A lookup in B then falls back to B itself, finds no
    // cell there either and ends in the phrase; it does not go on to try A.
    UseSheets({"Key\tA\tB\nonlyA\tfirst\n"}, "B");
    EXPECT_EQ(LanguageManager::GetText("onlyA", "B"), "Have no key onlyA");
    EXPECT_EQ(LanguageManager::GetText("onlyA", "A"), "first");
}

TEST_F(LanguageTest, CellTextsAreCleanedAndLineBreaksMade) {
    // The sheet ends its rows with \r\n, and a carriage return must not stay in the last cell. In
    // the source, \\n puts a backslash and the letter n into the cell; [*] is the other way to
    // write a line break.
    UseSheets({"Key\tA\r\n"
               "escaped\tone\\ntwo\r\n"
               "marker\tone[*]two[*]\r\n"
               "quoted\t\"say \"\"hi\"\"\"\r\n"
               "   \t  \r\n"
               "\n"
               "padded\t  spaced out  \t\t\r\n"});
    EXPECT_EQ(LanguageManager::GetText("escaped", "A"), "one\ntwo");
    EXPECT_EQ(LanguageManager::GetText("marker", "A"), "one\ntwo\n");
    // Quotes are dropped altogether, the doubled ones included, where usual CSV reading would keep
    // one of each pair.
    EXPECT_EQ(LanguageManager::GetText("quoted", "A"), "say hi");
    // The line is trimmed as a whole; inner spaces of a cell stay.
    EXPECT_EQ(LanguageManager::GetText("padded", "A"), "  spaced out");
    // Four keys remain, since the row of blanks and the empty row add no entry.
    EXPECT_EQ(LanguageManager::GetLanguageAssets()->DictionaryLanguage().at("A").size(), 4u);
}

TEST_F(LanguageTest, SheetAnomaliesAreLoggedAndSkipped) {
    // The first sheet repeats both a column and a key. The second shares B and k with it and
    // brings the new language C and the key new.
    UseSheets({"Key\tA\tA\tB\nk\ta1\ta2\tb1\nk\tagain\tagain\tagain\n", "Key\tB\tC\nk\tlater\tc\nnew\tn\tnc\n"});
    const auto& tables = LanguageManager::GetLanguageAssets()->DictionaryLanguage();
    EXPECT_TRUE(Logged("Exist key A"));
    EXPECT_TRUE(Logged("Exist key k; line k\tagain\tagain\tagain"));
    // The two columns named A share one table: the first cell wins.
    EXPECT_EQ(tables.at("A").at("k"), "a1");
    // Merging keeps what an earlier sheet gave and adds what it lacked.
    EXPECT_EQ(LanguageManager::GetText("k", "B"), "b1");
    EXPECT_EQ(LanguageManager::GetText("new", "B"), "n");
    // Merging works cell by cell: k was known from the first sheet, yet C still takes its own text
    // from the second.
    EXPECT_EQ(LanguageManager::GetText("k", "C"), "c");
    EXPECT_EQ(LanguageManager::Languages(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(LanguageTest, EmptyAndHeaderOnlySheetsGiveNoTexts) {
    // Three inputs without a data row: nothing at all, a header with no line end, and line breaks
    // alone.
    UseSheets({"", "Key\tA", "\n\n"});
    EXPECT_EQ(LanguageManager::GetText("k", "A"), "Have no key k");
}

TEST_F(LanguageTest, StoredLanguageIsReadOnceAndUnknownOnesUseTheDefault) {
    UseSheets({"Key\tA\tB\nk\ta\tb\n"});
    Prefs().SetString("Language", "Klingon");
    // The stored name is reported as it is, even though no sheet has it; only the text lookup
    // turns to the default A.
    EXPECT_EQ(LanguageManager::language(), "Klingon");
    EXPECT_EQ(LanguageManager::GetText("k"), "a");

    // Writing to Prefs directly goes around SetLanguage, so the cached choice stays in force.
    Prefs().SetString("Language", "B");
    EXPECT_EQ(LanguageManager::GetText("k"), "a") << "the choice is cached until Reload";
    LanguageManager::Reload();
    UseSheets({"Key\tA\tB\nk\ta\tb\n"});
    EXPECT_EQ(LanguageManager::GetText("k"), "b");
}

TEST_F(LanguageTest, DefaultLanguageFollowsTheRegionRules) {
    // The third argument pairs device languages with defaults. French is listed twice and its
    // first rule wins, giving B; German has no rule and gets the general default A.
    UseSheets({"Key\tA\tB\nk\ta\tb\n"}, "A", {{"French", "B"}, {"French", "A"}});
    LanguageManager::SetSystemLanguage("German");
    EXPECT_EQ(LanguageManager::GetLanguageAssets()->LanguageDefault(), "A");
    LanguageManager::SetSystemLanguage("French");
    EXPECT_EQ(LanguageManager::GetLanguageAssets()->LanguageDefault(), "B");
    // Nothing stored: the first read takes the default for the device.
    EXPECT_EQ(LanguageManager::language(), "B");
    // The fallback for an unknown language is the device's default B, not the general default A.
    EXPECT_EQ(LanguageManager::GetText("k", "nope"), "b");
}

TEST_F(LanguageTest, SettingTheLanguageStoresItAndNotifies) {
    UseSheets({"Key\tA\tB\nk\ta\tb\n"});
    std::vector<std::string> heard;
    // Declared before Add because the listener reads the id by reference, at a time when the
    // assignment has been made.
    ActionList::Id selfRemoving = 0;
    selfRemoving = LanguageManager::onChangeLanguage.Add([&] {
        heard.push_back("once:" + LanguageManager::language());
        // Removing a listener from inside its own call must not make the list skip the next one:
        // steady still hears the change to B.
        LanguageManager::onChangeLanguage.Remove(selfRemoving);
    });
    ActionList::Id steady =
        LanguageManager::onChangeLanguage.Add([&] { heard.push_back("steady:" + LanguageManager::GetText("k")); });

    LanguageManager::SetLanguage("B");
    EXPECT_EQ(Prefs().GetString("Language"), "B");
    LanguageManager::SetLanguage("A");
    EXPECT_EQ(heard, (std::vector<std::string>{"once:B", "steady:b", "steady:a"}));
    // The listener refers to the local heard, and the static list outlives this test.
    LanguageManager::onChangeLanguage.Remove(steady);
}

TEST_F(LanguageTest, WithoutAnAssetEveryKeyShowsTheMissingPhrase) {
    // With no asset there is neither a table nor a default, and both calls must still give an
    // answer.
    LanguageManager::SetLanguageAssets(nullptr);
    EXPECT_EQ(LanguageManager::GetText("day"), "Have no key day");
    EXPECT_TRUE(LanguageManager::Languages().empty());
}

TEST_F(LanguageTest, ShippedSheetsLoadCleanlyWithEnglishFirst) {
    LanguageAssets* assets = LanguageManager::GetLanguageAssets();
    ASSERT_NE(assets, nullptr);
    ASSERT_FALSE(assets->textAssets.empty());
    // The streamed message is evaluated only on failure, which is when logged has a first entry.
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(assets->languageDefault, "English");
    std::string header = assets->textAssets.front().text.substr(0, assets->textAssets.front().text.find('\n'));
    // The inner find gives the first tab and the outer one the second, so the cut keeps the first
    // two column names.
    EXPECT_EQ(header.substr(0, header.find('\t', header.find('\t') + 1)), "Key\tEnglish");

    const auto& tables = assets->DictionaryLanguage();
    ASSERT_GE(tables.size(), 2u);
    // Every language has a text for every English key.
    for (const auto& [language, table] : tables)
        for (const auto& [key, text] : tables.at("English")) {
            EXPECT_TRUE(table.count(key)) << language << " lacks " << key;
            // The count guard keeps at() from throwing on a missing key, which the check above has
            // already reported.
            EXPECT_FALSE(table.count(key) && table.at(key).empty()) << language << " has an empty " << key;
        }
    // Looking in English is enough, as the loop above demands each English key of the other
    // languages too.
    for (const char* key : {"day", "comingSoon", "normal", "hell", "nightmare", "notice_noInternet",
                            "notice_canNotConnectToServer", "notice_backupFail"})
        EXPECT_TRUE(tables.at("English").count(key)) << key;
    EXPECT_EQ(LanguageManager::GetText("day", "English"), "Day");
    EXPECT_EQ(LanguageManager::GetText("day", "French"), "Jour");
    EXPECT_EQ(LanguageManager::GetText("notice_noInternet", "English").find("[*]"), std::string::npos);
    EXPECT_TRUE(logged.empty());
}

TEST_F(LanguageTest, FormatterReplacesOnlyKnownPlaceholders) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // With two arguments, 0 and 1 are the valid indexes and everything else stays as written.
    // Leading zeros count up to four digits, so {0001} is y while {00001} is left alone, and a
    // huge number must not wrap round to a valid index. Doubled braces are no escape: only the
    // inner {0} of {{0}} is replaced.
    const Case cases[] = {
        {"{0} of {1}", "x of y"},
        {"{1}{0}{1}", "yxy"},
        {"{0}{1}{2}", "xy{2}"},
        {"{", "{"},
        {"}", "}"},
        {"{{0}}", "{x}"},
        {"{x}", "{x}"},
        {"{-1}", "{-1}"},
        {"{00001}", "{00001}"},
        {"{0001}", "y"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"%s %n {0", "%s %n {0"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Format(c.pattern, {"x", "y"}), c.expected) << c.pattern;
    EXPECT_EQ(TextFormat::Format("{0}", {}), "{0}");
}

TEST_F(LanguageTest, IconTagsNameTheirSprites) {
    // The tag holds the sprite's own name, which can differ from the constant's, as with
    // upgrade_point.
    EXPECT_EQ(TextIcon::gem, "<sprite name=\"gem\">");
    EXPECT_EQ(TextIcon::upgradePoint, "<sprite name=\"upgrade_point\">");
    EXPECT_EQ(TextIcon::oclock, "<sprite name=\"oclock\">");
    EXPECT_EQ(TextIcon::person, "<sprite name=\"person\">");
}

} // namespace
} // namespace lw
