// The content check reads every shipped file beside the registry: a broken
// sound pack, sheet, setting, skeleton or wave table, and a text the game
// looks up that a sheet lacks, is a fault with its file and place.
#include "ContentPackTest.h"
#include "support/FileText.h"

#include "data/ContentFiles.h"

#include <regex>
#include <set>

namespace lw {
namespace {

namespace fs = std::filesystem;

// Puts each fault on its own line for failure messages; no faults give an empty string.
std::string ContentFilesTestDump(const std::vector<ContentFault>& faults) {
    std::string out;
    for (const ContentFault& f : faults)
        out += f.Text() + "\n";
    return out;
}

using test::ReadFileText;

// Gives each test its own copy of the shipped assets, so files can be broken on disk without
// touching the originals. The members are public because the table's lambdas call them through a
// reference from outside the class.
class ContentFilesTest : public test::DataTest {
public:
    void SetUp() override {
        DataTest::SetUp();
        dir = test::TestFolder("shipped-files");
        // Copies the whole tree, since the check follows references between folders, such as from
        // a sound pack to its clips.
        fs::copy(Assets::BuiltInRoot(), dir, fs::copy_options::recursive);
    }
    // Undoes SetUp in reverse: the copied folder goes first, the base's own cleanup last.
    void TearDown() override {
        Assets::SetRoot("");
        fs::remove_all(dir);
        DataTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps tabs and line ends exactly as given, which the patterns passed to Edit
        // depend on. The stream is a temporary, so the file is closed by the end of the statement
        // and complete before a check reads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Replaces the first `from` of a file by `to`.
    void Edit(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = ReadFileText(dir / name);
        size_t at = text.find(from);
        // Stops a row from passing or failing for the wrong reason once the shipped text has
        // changed. The ASSERT leaves only this function; the calling row goes on with its file
        // unedited.
        ASSERT_NE(at, std::string::npos) << name << " has no " << from;
        Write(name, text.replace(at, from.size(), to));
    }
    // Reads the folder anew on each call, so it sees whatever Write and Edit have done so far.
    std::vector<ContentFault> Check() { return ContentCheck::Run(dir.string(), ContentCheck::Scope::withoutTemplates); }

    fs::path dir;
};

TEST_F(ContentFilesTest, EachBrokenFileIsAFaultWithItsPlace) {
    struct Case {
        const char* what;
        std::function<void(ContentFilesTest&)> breakIt;
        const char* file;
        const char* field; // the end of the fault's field
        const char* words;
    };
    // The patterns are anchored where a key could be part of a longer one: "\nok\t" matches only a
    // row whose whole key is "ok". When a text is missing, the fault is expected at the place that
    // needs it, such as heroes.json, a template or the code, and not in the sheet that lacks it.
    const Case cases[] = {
        {"a truncated sound pack", [](auto& t) { t.Write("audio/Sounds.json", "{\"window\": 0.1, \"packs\": [{\"na"); },
         "audio/Sounds.json", "", "not valid JSON"},
        {"a pack naming a missing clip",
         [](auto& t) { t.Edit("audio/Sounds.json", "\"audioClip\": \"hit\"", "\"audioClip\": \"nohit\""); },
         "audio/Sounds.json", "packs[0].audioClip", "does not exist"},
        {"a music pack of the wrong type", [](auto& t) { t.Edit("audio/Music.json", "\"loop\": true", "\"loop\": 1"); },
         "audio/Music.json", "packs[0].loop", "true or false"},
        {"a row without its French text",
         [](auto& t) {
             // Drops the third column only, so the row keeps its key and English text.
             t.Edit("localization/Main.tsv", "comingSoon\tComing soon!\tBientôt disponible !",
                    "comingSoon\tComing soon!");
         },
         "localization/Main.tsv", "line 3", "no French text"},
        {"a sheet the asset names that is missing",
         [](auto& t) { t.Edit("localization/LanguageAssets.json", "localization/Main.tsv", "localization/Gone.tsv"); },
         "localization/Gone.tsv", "", "missing"},
        {"a default language no sheet has",
         [](auto& t) {
             t.Edit("localization/LanguageAssets.json", "\"languageDefault\": \"English\"",
                    "\"languageDefault\": \"Klingon\"");
         },
         "localization/LanguageAssets.json", "languageDefault", "Klingon"},
        {"a setting of the wrong type",
         [](auto& t) { t.Edit("settings/GameSettings.json", "\"openMap\": false", "\"openMap\": \"no\""); },
         "settings/GameSettings.json", "openMap", "true or false"},
        {"a truncated skeleton", [](auto& t) { t.Write("skeletons/Sample.json", "{\"bones\": ["); },
         "skeletons/Sample.json", "", "not valid JSON"},
        {"an empty wave table", [](auto& t) { t.Write("content/waves/normal1.json", "{\"waves\": []}"); },
         "content/waves/normal1.json", "waves", "at least one wave"},
        {"a hero skill text the sheets lack",
         [](auto& t) {
             // Cutting the last letter leaves a well-formed row under another key, so the sheet
             // stays valid and only the hero's lookup fails.
             t.Edit("localization/Content.tsv", "hero_dylan_main_skill_name\t", "hero_dylan_main_skill_nam\t");
         },
         "content/heroes.json", "heroID", "hero_dylan_main_skill_name"},
        {"a text the code asks for", [](auto& t) { t.Edit("localization/Content.tsv", "\nprofile\t", "\nprofil\t"); },
         "(the game's code)", "", "'profile'"},
        {"a text a template's label names", [](auto& t) { t.Edit("localization/Shell.tsv", "\nok\t", "\nokay\t"); },
         "templates/shell/Popups.json", ".key", "'ok'"},
    };
    // The copy must be sound before any row breaks it. The second Check runs only if the first one
    // found something.
    ASSERT_TRUE(Check().empty()) << ContentFilesTestDump(Check());
    for (const Case& c : cases) {
        // Adds the row's name to every failure in this pass, including one raised inside Edit.
        SCOPED_TRACE(c.what);
        // The old copy must be gone first: it still holds the last row's damage, and copying onto
        // existing files without an overwrite option is an error.
        fs::remove_all(dir);
        fs::copy(Assets::BuiltInRoot(), dir, fs::copy_options::recursive);
        c.breakIt(*this);
        std::vector<ContentFault> faults = Check();
        bool found = false;
        for (const ContentFault& f : faults) {
            std::string field = c.field;
            // Compares the tails only, so ".key" fits a label at any depth of a template. The
            // length test keeps the subtraction from wrapping on shorter fields.
            bool fieldMatches = f.field.size() >= field.size() &&
                                f.field.compare(f.field.size() - field.size(), field.size(), field) == 0;
            found = found || (f.file == c.file && fieldMatches && f.message.find(c.words) != std::string::npos);
        }
        // Further faults are accepted here, since one broken shipped file may upset others that
        // refer to it.
        EXPECT_TRUE(found) << ContentFilesTestDump(faults);
    }
}

// Every text the code looks up by a literal is in the table the check walks.
TEST(ContentCodeTextsTest, TheCheckKnowsEveryLiteralKeyOfTheCode) {
    fs::path source = fs::path(Assets::BuiltInRoot()).parent_path();
    ASSERT_TRUE(fs::is_directory(source / "src")) << "the sources are expected beside the assets: " << source;
    // Takes only calls whose first argument is a complete literal: the closing quote must be
    // followed by a comma or parenthesis, so a key joined from pieces is passed over. The raw
    // string needs its own delimiter because the pattern contains a parenthesis followed by a
    // quote.
    const std::regex lookup(
        R"re((?:GetText|GetTextFormat|ContentTexts::Get|ContentTexts::Format|PushNoticeKey|PushConfirmKey)\("([^"]+)"\s*[,)])re");
    // Both calls must return the same container, as the two iterators have to form one range.
    std::set<std::string> table(ContentFiles::CodeTextKeys().begin(), ContentFiles::CodeTextKeys().end());
    int found = 0;
    for (const char* folder : {"src", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            std::string text = ReadFileText(entry.path());
            // The iterator refers to the text without copying it, so the text has to stay in a
            // named variable for the whole loop.
            for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
                ++found;
                // Works in one direction: a key used in the code but absent from the table fails,
                // while a table key that no literal uses goes unreported.
                EXPECT_TRUE(table.count((*it)[1].str()))
                    << entry.path().string() << " looks up '" << (*it)[1].str() << "', which the check does not walk";
            }
        }
    // Without a lower limit the test would pass with nothing checked if the pattern or the folders
    // stopped matching.
    EXPECT_GT(found, 20) << "the pattern finds the lookups";
}

} // namespace
} // namespace lw
