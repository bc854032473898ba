// The status looks of the shipped pack: each running effect's pooled visual
// is a drawn picture that shows over the unit it sits on and under that
// unit's hp bar, whatever kind of unit it is.
#include "platform/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

namespace lw {
namespace {

namespace fs = std::filesystem;

nlohmann::json StatusLooksRead(const fs::path& path) {
    std::ifstream in(path);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << path;
    return j;
}

int StatusLooksOrderOf(const nlohmann::json& component) {
    auto it = component.find("sortingOrder");
    return it != component.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Within a template: the highest order its skeletons draw at, and the
// lowest of its hp bar's sprites.
struct StatusLooksOrders {
    int unitHighest = INT_MIN;
    int barLowest = INT_MAX;
};

void StatusLooksWalk(const nlohmann::json& node, bool inBar, StatusLooksOrders& out) {
    if (node.is_array()) {
        for (const nlohmann::json& n : node)
            StatusLooksWalk(n, inBar, out);
        return;
    }
    if (!node.is_object())
        return;
    auto name = node.find("name");
    if (name != node.end() && name->is_string() && name->get<std::string>().find("BloodBar") != std::string::npos)
        inBar = true;
    auto components = node.find("components");
    if (components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components) {
            auto type = c.find("type");
            if (type == c.end() || !type->is_string())
                continue;
            if (*type == "SkeletonAnimation")
                out.unitHighest = std::max(out.unitHighest, StatusLooksOrderOf(c));
            else if (*type == "SpriteRenderer" && inBar)
                out.barLowest = std::min(out.barLowest, StatusLooksOrderOf(c));
        }
    for (const auto& [key, value] : node.items())
        if (key != "components")
            StatusLooksWalk(value, inBar, out);
}

// The SpriteRenderer of the object of that name within `node`, or null.
const nlohmann::json* StatusLooksSprite(const nlohmann::json& node, const std::string& name) {
    if (node.is_array())
        for (const nlohmann::json& n : node)
            if (const nlohmann::json* found = StatusLooksSprite(n, name))
                return found;
    if (!node.is_object())
        return nullptr;
    auto components = node.find("components");
    if (node.value("name", "") == name && components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components)
            if (c.value("type", "") == "SpriteRenderer")
                return &c;
    auto children = node.find("children");
    return children != node.end() ? StatusLooksSprite(*children, name) : nullptr;
}

TEST(StatusLooks, EachEffectIsDrawnOverItsUnitAndUnderItsHpBar) {
    const fs::path root = Assets::BuiltInRoot();
    StatusLooksOrders orders;
    for (const auto& entry : fs::recursive_directory_iterator(root / "templates")) {
        if (entry.path().extension() != ".json")
            continue;
        // A template with an hp bar is a unit's (a tower's figures and set
        // pieces with skeletons of their own take no status).
        StatusLooksOrders unit;
        StatusLooksWalk(StatusLooksRead(entry.path()), false, unit);
        if (unit.barLowest == INT_MAX)
            continue;
        orders.unitHighest = std::max(orders.unitHighest, unit.unitHighest);
        orders.barLowest = std::min(orders.barLowest, unit.barLowest);
    }
    ASSERT_GT(orders.unitHighest, INT_MIN);
    ASSERT_LT(orders.barLowest, INT_MAX);

    nlohmann::json pools = StatusLooksRead(root / "templates/battle/GamePlay.json");
    // The frozen, burning, stunned, bleeding, shocked, shielded, hurried and
    // hell-fired looks (a hypnotised unit is tinted instead).
    for (const char* look :
         {"Freeze", "Burn", "Stun", "Bleed", "ElectricShock", "Shield", "SpeedUp", "EnemyHellFire"}) {
        SCOPED_TRACE(look);
        const nlohmann::json* sprite = StatusLooksSprite(pools, look);
        ASSERT_NE(sprite, nullptr) << "no pooled visual";
        const std::string image = (*sprite)["sprite"].get<std::string>();
        EXPECT_TRUE(fs::exists(root / "sprites/effects" / (image + ".svg"))) << image << " has no drawn picture";
        EXPECT_GT(StatusLooksOrderOf(*sprite), orders.unitHighest) << "hidden behind units";
        EXPECT_LT(StatusLooksOrderOf(*sprite), orders.barLowest) << "covers hp bars";
    }
}

} // namespace
} // namespace lw
