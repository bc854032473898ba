#pragma once
// The battle pass board: a 15-day season of levels (BattlePassRewardItem,
// the direct children of `itemParent`, level 1 first), the season
// countdown, a preview panel of the next free-reward level, the elite pass
// and the level-up offer.
//
// - Season (Init, when the board opens and when its countdown ends; CheckInit
//   alone at every scene load): with no season stored, a season of 15 days
//   starts and keeps the points and levels already earned; once a season's
//   end has passed, the pass is reset (level 1, no points, no elite pass,
//   the collected flags of the levels reached cleared) and the next season
//   starts. The countdown reads the end and the clock once, then counts its
//   own seconds: "{endIn}: <color=orange>dd.hh:mm:ss</color>".
// - OnBegin: the season, then the level-up offer shows when its time has
//   come: on the first three openings, then at most once every 2 hours.
// - The elite button shows while the elite pass is not owned; BuyElite buys
//   "battlePassElite" (once per successful purchase: the elite pass for the
//   rest of the season).
// - The preview follows the list's scroll: the first free-reward level to
//   the right of the panel, or the last one.
// - NoticeActivate: some level can be collected.
// Frame loop only.

#include "meta/BattlePassRewardItem.h"
#include "meta/BattlePassRewardPreview.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/INotice.h"

#include <vector>

namespace lw {

class BoardBattlePass final : public MenuBoard, public INotice {
public:
    static constexpr int kSeasonDays = 15;
    static constexpr int kLevelUpFreeShows = 3;
    static constexpr double kLevelUpPauseHours = 2;
    static constexpr const char* kEliteProduct = "battlePassElite";

    Handle<Text> timeCountText;
    ObjectHandle buttonElite;
    ObjectHandle boardLevelUp;
    ObjectHandle itemParent;
    Handle<BattlePassRewardPreview> preview;

    // The season test of Init alone (a run-on-load hook).
    static void CheckInit();
    static void RegisterProducts();

    void OnBegin() override;
    bool NoticeActivate() override;
    void OpenBoardLevelUp();
    void BuyElite();
    void ShowReward(BattlePassRewardItem* item);
    const std::vector<Handle<BattlePassRewardItem>>& GetItems() const { return m_allItems; }
    const BattlePassRewardItem* shownReward() const { return m_shown.Get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Reflect(Fields<BoardBattlePass>& f) {
        f.Field("timeCountText", &BoardBattlePass::timeCountText)
            .Field("buttonElite", &BoardBattlePass::buttonElite)
            .Field("boardLevelUp", &BoardBattlePass::boardLevelUp)
            .Field("itemParent", &BoardBattlePass::itemParent)
            .Field("preview", &BoardBattlePass::preview);
    }

private:
    void Init();
    void SetupElite();
    Routine IECountTime();

    std::vector<Handle<BattlePassRewardItem>> m_allItems;
    std::vector<Handle<BattlePassRewardItem>> m_items;
    Handle<BattlePassRewardItem> m_shown;
    RoutineHandle m_countdown{};
    bool m_buying = false;
};

} // namespace lw
