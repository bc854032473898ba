// The content check runs the template checker over every shipped template
// with the whole game's component types, as `lanewarden content-check` does.
#include "app/GameComponents.h"
#include "data/ContentCheck.h"
#include "data/ContentFiles.h"
#include "platform/Assets.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Templates.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lw {
namespace {

namespace fs = std::filesystem;

using test::ReadFileText;

// Runs the content check over a throwaway copy of the shipped assets and damages that copy to see
// each fault reported against the right file. The fixture copies the pack, points the asset root
// at the copy and clears the template cache; a test then overwrites a template, clears the cache
// again and looks for a fault with that file's name. The cache must be cleared between an edit and
// its check, so that the edited text is what gets checked. The handle test needs no files, as it
// checks a tree built in memory.
std::string Dump(const std::vector<ContentFault>& faults) {
    std::string out;
    for (const ContentFault& f : faults)
        out += f.Text() + "\n";
    return out;
}

class ContentCheckTemplatesTest : public ::testing::Test {
protected:
    // The component types are registered first, since a template naming an unregistered type
    // counts as a fault. The cache is cleared after the root moves, so templates loaded from the
    // earlier root don't stand in for those of the copy.
    void SetUp() override {
        RegisterGameComponents();
        dir = test::TestFolder("templates-check");
        fs::copy(Assets::BuiltInRoot(), dir, fs::copy_options::recursive);
        Assets::SetRoot(dir.string());
        Templates::ClearCache();
    }
    // The root and the cache let go of the copy before its folder is deleted, so the next test
    // doesn't start on templates from a folder that is gone.
    void TearDown() override {
        Assets::SetRoot("");
        Templates::ClearCache();
        fs::remove_all(dir);
    }
    std::vector<ContentFault> CheckTemplates() {
        Templates::ClearCache();
        std::vector<ContentFault> faults;
        ContentFiles::CheckTemplates(faults);
        return faults;
    }
    // File and words must match within one fault: the right file with another message, or the
    // right message on another file, doesn't count. The file is compared whole, the words as a
    // substring.
    static bool Names(const std::vector<ContentFault>& faults, const std::string& file, const std::string& words) {
        for (const ContentFault& f : faults)
            if (f.file == file && f.message.find(words) != std::string::npos)
                return true;
        return false;
    }
    fs::path dir;
};

// The damage tests lean on this one: a fault already present in the untouched copy could pass for
// the one they provoke.
TEST_F(ContentCheckTemplatesTest, TheShippedPackIsSoundWithEveryFile) {
    std::vector<ContentFault> faults = ContentCheck::Run(dir.string());
    EXPECT_TRUE(faults.empty()) << Dump(faults);
}

TEST_F(ContentCheckTemplatesTest, EveryTruncatedTemplateIsAFaultOfItsFile) {
    std::vector<std::string> files = Assets::List("templates", ".json");
    // Guards against an empty or short listing, over which the loop below would pass without
    // testing much.
    ASSERT_GT(files.size(), 100u);
    int missed = 0;
    for (const std::string& file : files) {
        std::string text = ReadFileText(dir / file);
        // The temporary stream closes at the end of the statement, so the half is on disk before
        // the check reads it. A text of 1001 bytes keeps its first 500.
        std::ofstream(dir / file, std::ios::binary) << text.substr(0, text.size() / 2);
        // The file alone: every other file is checked whole by the test above.
        Templates::ClearCache();
        std::vector<ContentFault> faults;
        ContentFiles::CheckTemplate(file, faults);
        if (!Names(faults, file, "")) {
            ADD_FAILURE() << file << " cut in half passes the check";
            ++missed;
        }
        // Restored at once, so that a later template which includes this one is judged by its own
        // cut alone.
        std::ofstream(dir / file, std::ios::binary) << text;
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(ContentCheckTemplatesTest, AWrongComponentFieldOrPathIsAFaultWithItsPlace) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* words;
    };
    const Case cases[] = {
        {"a component type that does not exist", "\"type\": \"Base_Healthy\"", "\"type\": \"Base_Healthyy\"",
         "unknown component type \"Base_Healthyy\""},
        {"a field of the wrong type", "\"type\": \"Base_Healthy\"", "\"type\": \"Base_Healthy\", \"hp\": \"many\"",
         "\"hp\""},
        {"an included template that is missing", "\"name\": \"Shadow\"",
         "\"name\": \"Shadow\", \"children\": [{\"template\": \"Ghost\"}]", "Ghost"},
    };
    const std::string file = "templates/Enemy_walker.json";
    const std::string original = ReadFileText(dir / file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = original;
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        // Only the first match is replaced, and the text starts from the original in each round,
        // so the cases don't pile up. The assertion above matters because replace throws when
        // given npos.
        std::ofstream(dir / file, std::ios::binary) << text.replace(at, std::string(c.from).size(), c.to);
        std::vector<ContentFault> faults = CheckTemplates();
        EXPECT_TRUE(Names(faults, file, c.words)) << Dump(faults);
    }
    std::ofstream(dir / file, std::ios::binary) << original;
}

TEST_F(ContentCheckTemplatesTest, AHandleNamingNoObjectOfTheTemplateIsAFault) {
    // Handle paths start below the root: "Canvas/Boards" resolves without naming "Menu". Boards
    // has no child BoardBeginer, so the longer path leads nowhere.
    nlohmann::json tree = nlohmann::json::parse(R"({"name": "Menu", "children": [
        {"name": "Canvas", "children": [{"name": "Boards"}, {"name": "Beginer",
         "components": [{"type": "ButtonBeginerActivate", "boardBeginer": "Canvas/Boards/BoardBeginer"}]}]}]})");
    std::optional<TemplateError> error = Templates::CheckJson(tree, "t");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message.find("names no object 'Canvas/Boards/BoardBeginer'"), std::string::npos) << error->message;
    // The indices lead through Canvas to its second child, Beginer, and its first component.
    // Mending just this path in the same tree proves that it was the sole fault.
    tree["children"][0]["children"][1]["components"][0]["boardBeginer"] = "Canvas/Boards";
    EXPECT_FALSE(Templates::CheckJson(tree, "t").has_value()) << "a path to an object of the tree is sound";
}

} // namespace
} // namespace lw
