/*
 * Offers a life for a video and keeps the offer's button in step with the battle. Start subscribes
 * to life and ad changes, and both listeners lead to Check. Accepting or declining the popup ends
 * in Resume, while Reward runs separately when the video service calls back.
 */
#include "battle/hud/GamePlay_PlusHealthyHandle.h"

#include "battle/hud/GamePlay_UIs.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/GamePlay_State.h"
#include "battle/state/IBattleServices.h"
#include "data/EventDispatcher.h"
#include "data/GameSetup.h"
#include "data/IShellServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

int GamePlay_PlusHealthyHandle::maxHealthy() {
    return GameSetup::Healthy();
}

bool GamePlay_PlusHealthyHandle::fullHealthy() {
    // Uses >= because a reward has no upper bound and can lift lives above the starting number.
    return GamePlay_Data::Healthy() >= maxHealthy();
}

void GamePlay_PlusHealthyHandle::Start() {
    if (GamePlay_Data* data = GamePlay_Data::Instance(); LW_CHECK(data != nullptr))
        data->onHealthyChanged.Add<&GamePlay_PlusHealthyHandle::OnHealthyChanged>(this);
    EventDispatcher::AddEvent(
        EventID::AdsChanged, [this](const std::any& argument) { OnAdsChanged(argument); }, this);
    // The listeners report later changes only, so the button's first state has to be set here.
    Check();
}

void GamePlay_PlusHealthyHandle::Check() {
    const bool show =
        GamePlay_Data::Healthy() < maxHealthy() && BattleServices().IsLoadedVideoRewarded() && countWatchVideo > 0;
    if (GameObject* b = buttonPlusHealthy.Get())
        b->SetActive(show);
}

void GamePlay_PlusHealthyHandle::OnHealthyChanged(int) {
    Check();
}

void GamePlay_PlusHealthyHandle::OnAdsChanged(const std::any&) {
    Check();
}

void GamePlay_PlusHealthyHandle::ShowWatchVideoPushHealthy() {
    if (GameObject* b = buttonPlusHealthy.Get())
        b->SetActive(false);
    if (GamePlay_State* s = GamePlay_State::Instance())
        s->SetIsShowWatchVideoPushHealthy(true);
    if (GamePlay_UIs* ui = GamePlay_UIs::Instance())
        ui->SetActiveUI(false);
    // The popup and the video may answer after this component is destroyed; the handle then reads
    // null and the answer is dropped.
    Handle<GamePlay_PlusHealthyHandle> self(this);
    BattleServices().PushConfirm(
        ShellServices().GetText("notice_confirmWatchAds"),
        [self] {
            // The reward arrives through its own callback; Resume below does not wait for it.
            BattleServices().WatchRewardedVideo([self] {
                if (GamePlay_PlusHealthyHandle* h = self.Get())
                    h->Reward();
            });
            if (GamePlay_PlusHealthyHandle* h = self.Get())
                h->Resume();
        },
        [self] {
            if (GamePlay_PlusHealthyHandle* h = self.Get())
                h->Resume();
        });
}

void GamePlay_PlusHealthyHandle::Resume() {
    if (GamePlay_State* s = GamePlay_State::Instance())
        s->SetIsShowWatchVideoPushHealthy(false);
    if (GamePlay_UIs* ui = GamePlay_UIs::Instance())
        ui->SetActiveUI(true);
}

void GamePlay_PlusHealthyHandle::Reward() {
    // Lowered before the life is added, because the life change runs Check. On the last offer
    // Check must already see 0, or it could show the button again.
    --countWatchVideo;
    GamePlay_Data::ChangeHealthy(1);
    BattleServices().LogEventWatchVideo("plus_healthy_video");
}

} // namespace lw
