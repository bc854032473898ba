// Walks every sprite name the shipped game uses (the content pack, the
// templates, the skeletons, the texts' inline sprites and the code) and every
// picture under assets/sprites, and lists the names that are drawn as the
// placeholder and the pictures that no name uses.
//
// Names still waiting for their pictures are listed in
// sprite-fallbacks.txt beside this file, each group with the reason; the
// list only shrinks: a listed name that has its picture now, or that nothing
// uses any more, fails the test until it is struck off. The families the game
// already ships drawn may never be listed.
#include "platform/Assets.h"
#include "platform/render/SpriteImages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

// name -> the first file that uses it
using PackSpriteUses = std::map<std::string, std::string>;

fs::path PackAssetsRoot() {
    return fs::path(Assets::BuiltInRoot());
}

std::string PackReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sprite names are plain names; a value with a '/' is an object path.
void PackUse(PackSpriteUses& uses, const nlohmann::json& v, const std::string& where) {
    auto add = [&](const nlohmann::json& s) {
        if (s.is_string() && !s.get_ref<const std::string&>().empty() &&
            s.get_ref<const std::string&>().find('/') == std::string::npos)
            uses.emplace(s.get<std::string>(), where);
    };
    if (v.is_array())
        for (const nlohmann::json& e : v)
            add(e);
    else if (v.is_object())
        for (const nlohmann::json& e : v) { // part swaps (part name -> sprite), of a skin or of each look
            add(e);
            if (e.is_object())
                for (const nlohmann::json& swap : e)
                    add(swap);
        }
    else
        add(v);
}

void PackWalkJson(PackSpriteUses& uses, const nlohmann::json& j, const std::set<std::string>& keys,
                  const std::string& where) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (keys.contains(it.key()))
                PackUse(uses, it.value(), where);
            PackWalkJson(uses, it.value(), keys, where);
        }
    } else if (j.is_array()) {
        for (const nlohmann::json& e : j)
            PackWalkJson(uses, e, keys, where);
    }
}

void PackWalkFolder(PackSpriteUses& uses, const fs::path& root, const std::string& folder,
                    const std::set<std::string>& keys) {
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".json")
            continue;
        const std::string where = fs::relative(e.path(), root).string();
        nlohmann::json j = nlohmann::json::parse(PackReadAll(e.path()), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << where << " does not read";
        PackWalkJson(uses, j, keys, where);
    }
}

// The code's names: sprite fields set to a literal, and the texts' inline
// sprite tags built by name.
void PackWalkCode(PackSpriteUses& uses, const fs::path& src) {
    static const std::regex kPatterns[] = {
        std::regex(R"re(\bsprite\s*=\s*"([A-Za-z0-9_]+)")re"),
        std::regex(R"re(\b(?:Icon)?Tag\("([A-Za-z0-9_]+)"\))re"),
    };
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string text = PackReadAll(e.path());
        for (const std::regex& re : kPatterns)
            for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
                uses.emplace((*it)[1].str(), fs::relative(e.path(), src.parent_path()).string());
    }
}

void PackWalkTexts(PackSpriteUses& uses, const fs::path& root) {
    static const std::regex kTag(R"re(<sprite name=\\?"([A-Za-z0-9_]+)\\?")re");
    for (const auto& e : fs::recursive_directory_iterator(root / "localization")) {
        if (!e.is_regular_file())
            continue;
        const std::string text = PackReadAll(e.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kTag); it != std::sregex_iterator(); ++it)
            uses.emplace((*it)[1].str(), fs::relative(e.path(), root).string());
    }
}

PackSpriteUses PackUsedNames() {
    const fs::path root = PackAssetsRoot();
    PackSpriteUses uses;
    // ImageUI switches among the sprites of its "sprs".
    // A skeleton's "parts" are its rig's parts, a clip's part keys or a skin's part sprites (only the last are
    // names); its "looks" hold part sprites.
    PackWalkFolder(uses, root, "templates", {"sprite", "sprites", "sprs", "avatar", "parts", "looks"});
    PackWalkFolder(uses, root, "skeletons", {"sprite", "parts", "looks"});
    // A gift is drawn by the name of its preview template ("prefabs").
    PackWalkFolder(uses, root, "content",
                   {"sprites", "prefabs", "icon", "iconAbilities", "iconUpgraderBranch1", "iconUpgraderBranch2",
                    "avatar", "avatars", "smallIcon", "largeImage", "largeImages", "iconBasic", "iconMainSkill",
                    "iconIntrinsics"});
    PackWalkTexts(uses, root);
    PackWalkCode(uses, root.parent_path() / "src");
    return uses;
}

// The names on the allow-list, from "name" lines; '#' starts a comment.
std::set<std::string> PackAllowedFallbacks() {
    const fs::path list = fs::path(__FILE__).parent_path() / "sprite-fallbacks.txt";
    std::ifstream in(list);
    EXPECT_TRUE(in) << list << " does not read";
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string w; words >> w;)
            names.insert(w);
    }
    return names;
}

// Every picture file's bare name.
std::set<std::string> PackPictureNames() {
    std::set<std::string> names;
    for (const char* ext : {".svg", ".png"})
        for (const std::string& f : Assets::List("sprites", ext))
            names.insert(fs::path(f).stem().string());
    return names;
}

class SpritePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(PackAssetsRoot().string());
        SpriteImages::Clear();
        ASSERT_TRUE(fs::is_directory(PackAssetsRoot().parent_path() / "src"))
            << "the source tree is not beside the assets";
    }
    void TearDown() override {
        SpriteImages::Clear();
        Assets::SetRoot("");
    }
};

TEST_F(SpritePackTest, EveryUsedNameIsDrawnOrWaitsOnTheList) {
    const PackSpriteUses uses = PackUsedNames();
    // The walk itself is checked: names of every source it reads.
    for (const char* known :
         {"icon_gold", "tower_archer_1", "enemy_walker", "tower_archer_icon", "gem", "hero_andor_avatar0",
          "button_speed2", "particle", "intro_1", "GiftGem", "ghidorad_struck_head"})
        EXPECT_TRUE(uses.contains(known)) << known << " was not found by the walk";

    const std::set<std::string> allowed = PackAllowedFallbacks();
    std::vector<std::string> undrawn, drawnNow, unused;
    for (const auto& [name, where] : uses) {
        const bool fallsBack = SpriteImages::Get(name).placeholder;
        if (fallsBack && !allowed.contains(name))
            undrawn.push_back(name + " (" + where + ")");
        if (!fallsBack && allowed.contains(name))
            drawnNow.push_back(name);
    }
    for (const std::string& name : allowed)
        if (!uses.contains(name))
            unused.push_back(name);
    auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& n : v)
            s += "\n  " + n;
        return s;
    };
    EXPECT_TRUE(undrawn.empty()) << "drawn as the placeholder:" << list(undrawn);
    EXPECT_TRUE(drawnNow.empty()) << "drawn now; strike them off sprite-fallbacks.txt:" << list(drawnNow);
    EXPECT_TRUE(unused.empty()) << "no longer used; strike them off sprite-fallbacks.txt:" << list(unused);
}

TEST_F(SpritePackTest, EveryPictureIsUsed) {
    const PackSpriteUses uses = PackUsedNames();
    std::vector<std::string> unused;
    for (const std::string& name : PackPictureNames())
        if (!uses.contains(name))
            unused.push_back(name);
    std::string s;
    for (const std::string& n : unused)
        s += "\n  " + n;
    EXPECT_TRUE(unused.empty()) << "pictures that no name uses:" << s;
}

TEST_F(SpritePackTest, TheShippedFamiliesAreNeverOnTheList) {
    // The HUD, the menus, the archer, barracks, turret, wizard and electric
    // towers with their guns, casters and coils, the landed enemies, the
    // tower points, the effects of the towers, the shots, beams and fields of
    // the cannon, ball, lightning and laser families, the maps, the heroes,
    // the pets, the reward cells' heroes and pets and the player avatars are
    // drawn.
    static const std::regex kShipped(
        "(icon_|button_|ring_|direct_|item_|equipment_|pop_|effect_|control_|enemy_|tower_point|tower_archer_|"
        "tower_trooper_|tower_turret_|tower_wizard_|tower_electric_|turret_|wizard_|tower_construction|backdrop_|"
        "intro|cannon|rocket|ball_|burst_|explosion_|lightning_|laser_|bullet_|burn_|tornado_|lava_|acid_|"
        "rock_golem|secret_box|whale_ball|hero_|pet_|avatar_|GiftHero_|GiftPet_).*|"
        "(fire|pet)_ball.*|gold|gem|crystal|badges|star|coin|panel|lock|plus|pip.*|black_cloud|"
        "ice_spike|ice_cannon_ball|ghost|skull.*|hypnosis_range|thrown_ball_burst");
    std::vector<std::string> listed;
    for (const std::string& name : PackAllowedFallbacks())
        if (std::regex_match(name, kShipped))
            listed.push_back(name);
    std::string s;
    for (const std::string& n : listed)
        s += "\n  " + n;
    EXPECT_TRUE(listed.empty()) << "shipped drawn, yet on the fallback list:" << s;
}

} // namespace
} // namespace lw
