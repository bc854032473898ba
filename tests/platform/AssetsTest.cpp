/*
 * Checks how Assets turns a name into a file: loading text and JSON, finding sprites, listing
 * folders, and choosing the root and data folders. The fixture builds a small scratch tree and
 * points the process-wide asset root at it before a test, then clears the settings and deletes the
 * tree. Tests look at the log as well as the results, since a missing asset gives a warning, while
 * a refused name or bad JSON gives an error. Environment changes go through ScopedEnv, so they end
 * with their scope.
 */
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

using test::LogSpy;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name pointer itself, not a copy, so the name must outlive the object; the tests
    // pass literals. The value is copied into the environment by setenv, so a temporary is fine. A
    // null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    // Empty when the variable was unset, which differs from set but empty: the destructor unsets
    // it in the first case and sets it again in the second.
    std::optional<std::string> m_old;
};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = test::TestFolder("assets");
        m_root = m_dir / "assets";
        fs::create_directories(m_root);
        // Outside the root: a name that escapes would reach it.
        Write(m_dir / "secret.txt", "secret");

        Write(m_root / "templates/Arrow.json", R"({"name": "Arrow", "components": [{"type": "Tower"}]})");
        Write(m_root / "templates/Mage.json", R"({"name": "Mage"})");
        Write(m_root / "templates/towers/Barrack.json", R"({"name": "Barrack"})");
        Write(m_root / "templates/notes.txt", "not a template");
        // Cut off after the comma, so the file exists and reads as text but does not parse.
        Write(m_root / "templates/Broken.json", R"({"name": "Broken", )");
        Write(m_root / "loc/Main.tsv", "Key\tEnglish\tTiếng Việt\r\nnotice_noInternet\tNo internet\tKhông có mạng\r\n");
        Write(m_root / "a..b.txt", "dots inside a name are fine");
        Write(m_root / "sprites/Hero.png", "hero");
        Write(m_root / "sprites/towers/Arrow.png", "arrow tower");
        Write(m_root / "sprites/effects/Arrow.png", "arrow effect");
        Assets::SetRoot(m_root.string());
    }
    // Root and data folder are static settings, so they are cleared here lest the next test
    // inherit a deleted folder.
    void TearDown() override {
        Assets::SetRoot("");
        Assets::SetDataDir("");
        fs::remove_all(m_dir);
    }

    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path m_dir;
    fs::path m_root;
};

TEST_F(AssetsTest, LoadsJsonWithOrWithoutExtension) {
    for (const char* name : {"templates/Arrow", "templates/Arrow.json", "./templates/Arrow"}) {
        SCOPED_TRACE(name);
        std::optional<nlohmann::json> json = Assets::LoadJson(name);
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ((*json)["name"], "Arrow");
        EXPECT_EQ((*json)["components"][0]["type"], "Tower");
    }
    EXPECT_EQ((*Assets::LoadJson("templates/towers/Barrack"))["name"], "Barrack");
}

TEST_F(AssetsTest, LoadsTextByteForByte) {
    const std::string expected = "Key\tEnglish\tTiếng Việt\r\nnotice_noInternet\tNo internet\tKhông có mạng\r\n";
    EXPECT_EQ(Assets::LoadText("loc/Main.tsv"), expected);
    // With no extension in the name, .tsv is found here and .txt below. The double dot in a..b is
    // part of a name, not a step up.
    EXPECT_EQ(Assets::LoadText("loc/Main"), expected);
    EXPECT_EQ(Assets::LoadText("a..b"), "dots inside a name are fine");
}

TEST_F(AssetsTest, MissingAssetReadsNoneAndIsLoggedOncePerName) {
    LogSpy log;
    EXPECT_FALSE(Assets::LoadText("loc/Missing").has_value());
    EXPECT_FALSE(Assets::LoadText("loc/Missing").has_value());
    EXPECT_FALSE(Assets::LoadJson("loc/Missing").has_value());
    EXPECT_FALSE(Assets::Exists("loc/Missing"));
    // Four lookups, one warning: text and JSON loads share the once-per-name memory, and Exists
    // adds nothing.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.messages[0].second.find("loc/Missing"), std::string::npos);

    EXPECT_FALSE(Assets::LoadJson("templates/Nope").has_value());
    EXPECT_FALSE(Assets::SpritePath("Nope").has_value());
    EXPECT_FALSE(Assets::SpritePath("Nope").has_value());
    // One from before, one for the template and one for the sprite asked for twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AssetsTest, BadJsonReadsNoneWithItsFileNamed) {
    LogSpy log;
    EXPECT_FALSE(Assets::LoadJson("templates/Broken").has_value());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.messages[0].second.find("Broken.json"), std::string::npos) << log.messages[0].second;
    EXPECT_TRUE(Assets::LoadText("templates/Broken.json").has_value());
}

TEST_F(AssetsTest, NamesThatLeaveTheRootAreRefused) {
    const std::string absolute = (m_dir / "secret.txt").string();
    // The list tries steps up, a path that climbs only midway, an absolute path, the empty name
    // and a name with a NUL inside. The last needs its length of 26 given, because a plain literal
    // would end at the NUL after 12 characters and name a real file.
    for (std::string name :
         {std::string("../secret"), std::string("../secret.txt"), std::string("loc/../../secret"), std::string(".."),
          std::string("loc/.."), absolute, std::string(""), std::string("loc/Main.tsv\0/../../secret", 26)}) {
        SCOPED_TRACE(name);
        LogSpy log;
        EXPECT_FALSE(Assets::LoadText(name).has_value());
        EXPECT_FALSE(Assets::LoadJson(name).has_value());
        EXPECT_FALSE(Assets::Exists(name));
        EXPECT_FALSE(Assets::SpritePath("../" + name).has_value());
        // The empty name is excused here only: List may take it as the root itself.
        EXPECT_TRUE(Assets::List(name).empty() || name.empty());
        // At least four errors from five calls, so refusals are not cut down to one per name as
        // missing assets are.
        EXPECT_GE(log.Count(LogLevel::Error), 4);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "refused, not looked for";
    }
}

TEST_F(AssetsTest, ExistsKnowsTheLoadersExtensions) {
    LogSpy log;
    EXPECT_TRUE(Assets::Exists("templates/Arrow"));
    EXPECT_TRUE(Assets::Exists("templates/Arrow.json"));
    EXPECT_TRUE(Assets::Exists("loc/Main"));
    EXPECT_TRUE(Assets::Exists("sprites/Hero"));
    EXPECT_FALSE(Assets::Exists("templates"));
    EXPECT_FALSE(Assets::Exists("templates/Nope"));
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(AssetsTest, ListIsRecursiveFilteredAndSorted) {
    // Capitals sort before small letters, so towers/ comes last. Broken.json is listed although it
    // does not parse, as List does not judge content.
    const std::vector<std::string> json = {"templates/Arrow.json", "templates/Broken.json", "templates/Mage.json",
                                           "templates/towers/Barrack.json"};
    EXPECT_EQ(Assets::List("templates", ".json"), json);
    EXPECT_EQ(Assets::List("templates", "json"), json);
    EXPECT_EQ(Assets::List("templates/", ".json"), json);
    EXPECT_EQ(Assets::List("templates").size(), json.size() + 1);
    EXPECT_EQ(Assets::List("loc", ".tsv"), std::vector<std::string>{"loc/Main.tsv"});
    EXPECT_TRUE(Assets::List("nowhere", ".json").empty());
    // What List returns loads as it is.
    EXPECT_EQ((*Assets::LoadJson(json[2]))["name"], "Mage");
}

TEST_F(AssetsTest, SpritesByPathOrBareName) {
    EXPECT_EQ(Assets::SpritePath("Hero"), (m_root / "sprites/Hero.png").string());
    EXPECT_EQ(Assets::SpritePath("Hero.png"), (m_root / "sprites/Hero.png").string());
    EXPECT_EQ(Assets::SpritePath("towers/Arrow"), (m_root / "sprites/towers/Arrow.png").string());
    // A bare name in a subfolder: the first in sorted order, so the choice is stable.
    EXPECT_EQ(Assets::SpritePath("Arrow"), (m_root / "sprites/effects/Arrow.png").string());
    // A name with a folder is taken as it stands: Hero exists one level up but is not searched
    // for.
    EXPECT_FALSE(Assets::SpritePath("towers/Hero").has_value());
}

TEST_F(AssetsTest, RootComesFromSetRootThenEnvironmentThenBuild) {
    ScopedEnv env("LANEWARDEN_ASSETS", (m_dir / "other").string().c_str());
    EXPECT_EQ(Assets::Root(), m_root.string());
    Assets::SetRoot("");
    EXPECT_EQ(Assets::Root(), (m_dir / "other").string());
    {
        ScopedEnv unset("LANEWARDEN_ASSETS", nullptr);
        EXPECT_EQ(Assets::Root(), Assets::BuiltInRoot());
    }
}

TEST_F(AssetsTest, DataDirDefaultsAndIsCreated) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (m_dir / "xdg").string().c_str());
        // HOME is set too, so the test shows which variable wins and keeps out of the user's real
        // folder.
        ScopedEnv home("HOME", (m_dir / "home").string().c_str());
        EXPECT_EQ(Assets::DataDir(), (m_dir / "xdg/lanewarden").string());
        EXPECT_TRUE(fs::is_directory(m_dir / "xdg/lanewarden"));
    }
    // An unset or relative XDG_DATA_HOME gives way to .local/share under HOME.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        ScopedEnv home("HOME", (m_dir / "home").string().c_str());
        EXPECT_EQ(Assets::DataDir(), (m_dir / "home/.local/share/lanewarden").string());
        EXPECT_TRUE(fs::is_directory(m_dir / "home/.local/share/lanewarden"));
    }
    Assets::SetDataDir((m_dir / "custom/deep").string());
    EXPECT_EQ(Assets::DataDir(), (m_dir / "custom/deep").string());
    EXPECT_TRUE(fs::is_directory(m_dir / "custom/deep"));
}

} // namespace
} // namespace lw
