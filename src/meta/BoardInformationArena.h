#pragma once
// The arena's information board, a popup over the arena board
// ("BoardInformationArena", so that the arena board below keeps its room):
// the league's six rules and, for every rank, the rewards of each tier of
// positions. Close (its close control) hides it.
//
// - BoardInformationArena: when it wakes, `rulesText` becomes six lines
//   "- {rule}\n", rule k the localised "arena_rule_{k}": rule 3 with the
//   room's size (50) in yellow, rule 4 with the settlement delay in minutes
//   (60) in yellow, rule 5 with the least members that promote (10) in green.
// - RewardInfomationItem: a tier row of a rank's section; its title is
//   "Top {0}" (one position) or "Top {0}-{1}" (`topX`, `topY`), its gifts
//   those of the section's rank (the ArenaRankTitle among the children of
//   its grandparent) at `topX`, from the content's arena rewards.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <string>
#include <vector>

namespace lw {

class BoardInformationArena final : public Component, public IPopup {
public:
    static constexpr const char* kName = "BoardInformationArena";

    Handle<Text> rulesText;

    // The rules' text as the board shows it.
    static std::string RulesText();

    void Close();
    void InitPopup() override {}
    void Awake() override;

    static void Reflect(Fields<BoardInformationArena>& f) { f.Field("rulesText", &BoardInformationArena::rulesText); }
};

class RewardInfomationItem final : public Component {
public:
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParent;
    Handle<Text> titleText;
    int topX = 1;
    int topY = 1;
    std::vector<ObjectHandle> pools;

    // The rank of the section the row stands in (1 when it finds none).
    int rank() const;

    void Start() override;

    static void Reflect(Fields<RewardInfomationItem>& f) {
        f.Field("giftItemSource", &RewardInfomationItem::giftItemSource)
            .Field("giftItemParent", &RewardInfomationItem::giftItemParent)
            .Field("titleText", &RewardInfomationItem::titleText)
            .Field("topX", &RewardInfomationItem::topX)
            .Field("topY", &RewardInfomationItem::topY);
    }
};

} // namespace lw
