/*
 * Shows the popup for a claimed tournament rank, with its text and prize previews.
 */
#include "meta/BoardNoticeRewardTournament.h"

#include "data/ResourcesData.h"
#include "data/RewardTournament.h"
#include "data/TextFormat.h"
#include "meta/ArenaUi.h"
#include "meta/BoardRewardArena.h"
#include "platform/GameObject.h"
#include "shell/LanguageManager.h"

namespace lw {

void BoardNoticeRewardTournament::Setup(TournamentType type, int topIndex) {
    gameObject()->SetActive(true);
    // The size tag is applied first and the colour tag wraps it, so both cover only the number
    // inside the localised sentence.
    const std::string rank = TextFormat::Format("<size={0}>{1}</size>", {"40", std::to_string(topIndex)});
    ArenaSetText(describeText, LanguageManager::GetTextFormat("notice_claimRewardTopTournament",
                                                              {TextFormat::ColorTag(rank, "00FFFFFF")}));
    const RewardTournament* prizes = ResourcesData::GetRewardTournament(type);
    // A missing prize table or a rank below 1 passes an empty gift list, so the table is never
    // asked for an invalid rank.
    ShowArenaGifts(pools, giftItemSource.Get(), giftItemParent.Get(),
                   prizes && topIndex >= 1 ? prizes->GetGift(topIndex) : std::vector<std::unique_ptr<Gift>>{});
}

void BoardNoticeRewardTournament::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
