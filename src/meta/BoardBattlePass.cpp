/*
 * Runs the battle pass season, its countdown, the level-up offer and the reward preview. The
 * season's end is stored in GameDatas; CheckInit tests it and starts a new season when needed, and
 * Init then restarts the countdown. When the countdown runs out it schedules Init again, which
 * closes the loop. Awake collects the level items once, and LateUpdate picks from them the reward
 * to preview as the list scrolls.
 */
#include "meta/BoardBattlePass.h"

#include "data/GameDatas.h"
#include "meta/BattlePassLevelupPopup.h"
#include "meta/MenuListeners.h"
#include "meta/PurchaseManager.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "shell/LanguageManager.h"

#include <cstdio>

namespace lw {
namespace {

// "dd.hh:mm:ss" of a span in ticks (0 for a span that has passed).
std::string SeasonSpanText(int64_t ticks) {
    if (ticks < 0)
        ticks = 0;
    const int64_t seconds = ticks / DateTime::TicksPerSecond;
    char text[32];
    // Days are not wrapped, the smaller units are: 90,061 seconds become "01.01:01:01".
    std::snprintf(text, sizeof text, "%02lld.%02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

} // namespace

void BoardBattlePass::CheckInit() {
    const DateTime end = GameDatas::timeBattlePass();
    const DateTime now = DateTime::Now();
    // Both times are compared in universal time, so a change of time zone does not shift the end.
    // A season ending exactly now still counts as running.
    if (!end.IsDefault() && !(end.ToUniversalTime() < now.ToUniversalTime()))
        return;
    PrefBatch batch;
    // The first season keeps what was earned before it; only the end of a
    // season clears the pass.
    if (!end.IsDefault())
        GameDatas::ResetBattlePass();
    // Counted from now and not from the old end, so a player who was away for a month still gets a
    // full season.
    GameDatas::SetTimeBattlePass(now.AddDays(kSeasonDays));
}

void BoardBattlePass::RegisterProducts() {
    // The purchase callbacks capture no board, so they work whether or not one exists.
    PurchaseManager::RegisterProduct({kEliteProduct, "Elite battle pass for this season", "$4.99"},
                                     [] { GameDatas::SetIsEliteBattlePass(true); });
    PurchaseManager::RegisterProduct(
        {BattlePassLevelupPopup::kProduct, "Ten battle pass levels and the elite pass", "$9.99"},
        &BattlePassLevelupPopup::GetBonus);
}

void BoardBattlePass::Awake() {
    m_allItems.clear();
    m_items.clear();
    if (GameObject* parent = itemParent.Get())
        for (GameObject* child : parent->children())
            if (BattlePassRewardItem* item = child->GetComponent<BattlePassRewardItem>()) {
                m_allItems.emplace_back(item);
                // m_allItems holds every level, m_items just those with a free reward. The preview
                // chooses from the second list alone.
                if (item->hasFreeReward())
                    m_items.emplace_back(item);
            }
    if (!m_items.empty())
        ShowReward(m_items.front().Get());
}

void BoardBattlePass::Start() {
    SetupElite();
    SetupOnEvents(this, &BoardBattlePass::SetupElite,
                  {EventID::BattlePassPointChanged, EventID::BattlePassLevelChanged});
}

void BoardBattlePass::SetupElite() {
    if (GameObject* o = buttonElite.Get())
        o->SetActive(!GameDatas::IsEliteBattlePass());
}

void BoardBattlePass::Init() {
    CheckInit();
    // Without this each opening would add another countdown writing to the same text.
    StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(IECountTime());
}

Routine BoardBattlePass::IECountTime() {
    const DateTime end = GameDatas::timeBattlePass().ToUniversalTime();
    DateTime clock = DateTime::UtcNow();
    while (clock < end) {
        if (Text* t = timeCountText.Get())
            t->text = LanguageManager::GetText("endIn") + ": <color=orange>" +
                      SeasonSpanText(end.ticks() - clock.ticks()) + "</color>";
        clock = clock.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    // Not from inside this routine: Init restarts it.
    Handle<BoardBattlePass> self(this);
    Invoke(
        [self] {
            if (BoardBattlePass* board = self.Get())
                board->Init();
        },
        0);
}

void BoardBattlePass::OnBegin() {
    Init();
    const DateTime now = DateTime::Now();
    // The offer is held back until the stored time has passed.
    if (!(GameDatas::timePopBoardLevelupBattlePass().ToUniversalTime() < now.ToUniversalTime()))
        return;
    OpenBoardLevelUp();
    const int count = GameDatas::countPopBoardLevelup() + 1;
    GameDatas::SetCountPopBoardLevelup(count);
    // The counter is not reset here: showings 1 and 2 set no pause, while the third and each later
    // one move the next offer 2 hours ahead.
    if (count >= kLevelUpFreeShows)
        GameDatas::SetTimePopBoardLevelupBattlePass(now.AddHours(kLevelUpPauseHours));
}

void BoardBattlePass::OpenBoardLevelUp() {
    if (GameObject* o = boardLevelUp.Get())
        o->SetActive(true);
}

void BoardBattlePass::BuyElite() {
    BusyPurchase(this, &BoardBattlePass::m_buying, kEliteProduct);
}

void BoardBattlePass::ShowReward(BattlePassRewardItem* item) {
    // LateUpdate calls this every frame, so an item already shown returns before the panel is set
    // up again.
    if (!item || m_shown.Get() == item)
        return;
    m_shown = Handle<BattlePassRewardItem>(item);
    if (BattlePassRewardPreview* p = preview.Get())
        p->Setup(*item);
}

void BoardBattlePass::LateUpdate() {
    const BattlePassRewardPreview* p = preview.Get();
    if (!p || m_items.empty())
        return;
    const float panelX = p->gameObject()->transform().position().x;
    int last = -1;
    // Finds the highest index lying left of the panel. If items 0 to 2 do, item 3 is shown; past
    // the end, the last item is. With none to the left the preview keeps what it has.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (const BattlePassRewardItem* item = m_items[i].Get();
            item && item->gameObject()->transform().position().x < panelX)
            last = int(i);
    if (last >= 0)
        ShowReward(m_items[std::min(size_t(last) + 1, m_items.size() - 1)].Get());
}

bool BoardBattlePass::NoticeActivate() {
    GameObject* parent = itemParent.Get();
    if (!parent)
        return false;
    // Reads the children directly, so the answer does not depend on Awake having filled the lists.
    for (GameObject* child : parent->children())
        if (const BattlePassRewardItem* item = child->GetComponent<BattlePassRewardItem>(); item && item->CanClaim())
            return true;
    return false;
}

} // namespace lw
