#pragma once
// The reward table of a tournament kind ("BoardRewardTournament", opened from
// the tournament board): six rows, the prizes of ranks 1 to 5 and of every
// rank from 6 to 50.
//
// - BoardRewardTournament::Setup(type, entries) shows the table of the
//   kind's prizes: row i (from 0) gets the prizes of rank i + 1 and the
//   entry at i when there is one (the best entries of the period, best
//   first); a kind without prizes shows empty rows (logged).
// - TournamentRewardItem::Setup(gifts, entry, topIndex): one pooled
//   GiftPreview per gift under `rewardParent`; the rank picture
//   min(topIndex - 1, 3); with an entry its name (as typed) and its heroes
//   with their skins (a hero this build lacks hides its slot, extra slots
//   hidden); without one "Top {n}" below 6, else "Top 6 - 50", and no hero.
// - Close (its close control) hides the table.
// Frame loop only.

#include "data/Gift.h"
#include "data/TournamentType.h"
#include "meta/ArenaBoardSource.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/ImageSprite.h"
#include "shell/ImageUI.h"

#include <memory>
#include <vector>

namespace lw {

class TournamentRewardItem final : public Component {
public:
    ObjectHandle rewardSource;
    ObjectHandle rewardParent;
    Handle<Text> playerNameText;
    Handle<ImageUI> rankIcon;
    std::vector<Handle<ImageSprite>> herosUsedItems;
    std::vector<ObjectHandle> pools;

    void Setup(const std::vector<std::unique_ptr<Gift>>& gifts, const ArenaBoardEntry* entry, int topIndex);

    static void Reflect(Fields<TournamentRewardItem>& f) {
        f.Field("rewardSource", &TournamentRewardItem::rewardSource)
            .Field("rewardParent", &TournamentRewardItem::rewardParent)
            .Field("playerNameText", &TournamentRewardItem::playerNameText)
            .Field("rankIcon", &TournamentRewardItem::rankIcon)
            .Field("herosUsedItems", &TournamentRewardItem::herosUsedItems);
    }
};

class BoardRewardTournament final : public Component, public IPopup {
public:
    static constexpr const char* kName = "BoardRewardTournament";
    // The last rank that wins a prize.
    static constexpr int kLastRank = 50;

    std::vector<Handle<TournamentRewardItem>> tournamentRewardItems;

    void Setup(TournamentType type, const std::vector<ArenaBoardEntry>& entries);
    void Close();
    void InitPopup() override {}

    static void Reflect(Fields<BoardRewardTournament>& f) {
        f.Field("tournamentRewardItems", &BoardRewardTournament::tournamentRewardItems);
    }
};

} // namespace lw
