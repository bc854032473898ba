#pragma once
// The notice after a tournament claim ("BoardNoticeRewardTournament"): the
// rank reached and the prizes it granted.
//
// - Setup(type, topIndex) shows "notice_claimRewardTopTournament" with the
//   rank large and cyan ("<color=#00FFFFFF><size=40>12</size></color>") and
//   one pooled GiftPreview per prize of the kind's table for that rank
//   (under `giftItemParent`); the prizes were granted by the caller. A rank
//   below 1 shows no prize (logged by the table).
// - Close (its close control) hides the notice.
// Frame loop only.

#include "data/TournamentType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <vector>

namespace lw {

class BoardNoticeRewardTournament final : public Component, public IPopup {
public:
    static constexpr const char* kName = "BoardNoticeRewardTournament";

    Handle<Text> describeText;
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParent;
    std::vector<ObjectHandle> pools;

    void Setup(TournamentType type, int topIndex);
    void Close();
    void InitPopup() override {}

    static void Reflect(Fields<BoardNoticeRewardTournament>& f) {
        f.Field("describeText", &BoardNoticeRewardTournament::describeText)
            .Field("giftItemSource", &BoardNoticeRewardTournament::giftItemSource)
            .Field("giftItemParent", &BoardNoticeRewardTournament::giftItemParent);
    }
};

} // namespace lw
