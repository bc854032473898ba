/*
 * Fills the arena information board: the league rules as one text, and the reward rows of each
 * rank. The rules are built once when the board wakes. Each reward row sets itself up in Start,
 * finding its rank through the object tree and handing the gifts for that rank and position to the
 * shared arena gift display.
 */
#include "meta/BoardInformationArena.h"

#include "data/ArenaReward.h"
#include "data/ResourcesData.h"
#include "data/TextFormat.h"
#include "meta/ArenaRankUI.h"
#include "meta/BoardRewardArena.h"
#include "online/arena/ArenaRecords.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/LanguageManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr Color kBoardInformationArenaYellow{1, 235.f / 255.f, 4.f / 255.f, 1};
constexpr Color kBoardInformationArenaGreen{0, 1, 0, 1};

} // namespace

std::string BoardInformationArena::RulesText() {
    // Rules without arguments take the plain text lookup, the others the formatting one. Each line
    // ends in a newline, the last one included.
    auto rule = [](int k, std::vector<std::string> args) {
        std::string key = "arena_rule_" + std::to_string(k);
        return "- " + (args.empty() ? LanguageManager::GetText(key) : LanguageManager::GetTextFormat(key, args)) + "\n";
    };
    std::string text;
    text += rule(1, {});
    text += rule(2, {});
    text += rule(3, {TextFormat::ColorTag(std::to_string(ArenaSetup::limit), kBoardInformationArenaYellow)});
    // The delay is multiplied by 60 to show minutes, so a timeDelay of 1 reads as 60.
    text += rule(4, {TextFormat::ColorTag(std::to_string(ArenaSetup::timeDelay * 60), kBoardInformationArenaYellow)});
    text += rule(5, {TextFormat::ColorTag(std::to_string(ArenaSetup::minCountOnRoom), kBoardInformationArenaGreen)});
    text += rule(6, {});
    return text;
}

void BoardInformationArena::Awake() {
    if (Text* t = rulesText.Get())
        t->text = RulesText();
}

void BoardInformationArena::Close() {
    gameObject()->SetActive(false);
}

int RewardInfomationItem::rank() const {
    // The row climbs two levels and searches down for the section's title, so moving a row to
    // another depth in the template changes the rank it finds. The search is passed true; a row
    // that finds no title falls back to rank 1.
    GameObject* parent = gameObject()->parent();
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent)
        if (ArenaRankTitle* title = grandparent->GetComponentInChildren<ArenaRankTitle>(true))
            return title->rank();
    LW_LOG_WARN("arena information: a reward row stands in no rank section");
    return 1;
}

void RewardInfomationItem::Start() {
    if (Text* t = titleText.Get())
        t->text = topX == topY ? TextFormat::Format("Top {0}", {std::to_string(topX)})
                               : TextFormat::Format("Top {0}", {std::to_string(topX) + "-" + std::to_string(topY)});
    const ArenaReward* reward = ResourcesData::GetArenaReward();
    if (!reward)
        return;
    // Gifts are looked up at topX alone, so a row titled "Top 4-10" shows the gifts of position 4
    // for the whole range.
    ShowArenaGifts(pools, giftItemSource.Get(), giftItemParent.Get(), reward->GetGift(rank(), topX));
}

} // namespace lw
