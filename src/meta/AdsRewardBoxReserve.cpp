/*
 * Keeps the reserve box's amounts in GameDatas and redraws the box from them. Adding, taking and
 * enabling all end in Setup, which reads the stored values afresh and also handles expiry. Two
 * views of the amounts exist side by side: the raw stored ones decide what is paid, while
 * gemStore() and crystalStore() add the display floor and decide what is shown and when the box is
 * full.
 */
#include "meta/AdsRewardBoxReserve.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "meta/AdsRewardCountdown.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/EffectManager.h"

#include <algorithm>

namespace lw {
namespace {

bool Before(DateTime a, DateTime b) {
    // Both sides are brought to UTC so that the comparison is between moments, not local clock
    // readings.
    return a.ToUniversalTime() < b.ToUniversalTime();
}

// The stored amount as a gift of the content's own asset, so its use is told
// like every other gift's.
void UseStored(const char* giftName, int count) {
    const Gift* asset = ResourcesData::GetGift(giftName);
    if (!asset) {
        LW_LOG_ERROR(std::string("the reserve box has no gift asset ") + giftName);
        return;
    }
    // The count is set on a clone, which leaves the shared asset unchanged.
    std::unique_ptr<Gift> gift = asset->CloneGift();
    gift->count = count;
    UseGift(*gift, "ads_reward_box");
}

} // namespace

int AdsRewardBoxReserve::gemStore() const {
    // A stored 0 shows as 500, a stored 620 as 620.
    return std::max(GameDatas::adsRewardGemStore(), gemDefault);
}

int AdsRewardBoxReserve::crystalStore() const {
    return std::max(GameDatas::adsRewardCrystalStore(), crystalDefault);
}

bool AdsRewardBoxReserve::full() const {
    return gemStore() >= maxGem && crystalStore() >= maxCrystal;
}

void AdsRewardBoxReserve::Awake() {
    m_skeleton = Handle<SkeletonGraphic>(gameObject()->GetComponentInChildren<SkeletonGraphic>(true));
}

void AdsRewardBoxReserve::OnEnable() {
    Setup();
}

void AdsRewardBoxReserve::AddGem(int value) {
    Add(value, true);
}

void AdsRewardBoxReserve::AddCrystal(int value) {
    Add(value, false);
}

void AdsRewardBoxReserve::Add(int value, bool gems) {
    // Read before the store changes, so that only the step from not full to full sets the end
    // time. Adding to a box that is already full does not extend it.
    const bool wasFull = full();
    // Adds to the shown amount, so the first gift includes the floor: from a stored 0, adding 200
    // stores 700, and adding 400 more stores the cap of 1000.
    if (gems)
        GameDatas::SetAdsRewardGemStore(std::min(gemStore() + value, int(maxGem)));
    else
        GameDatas::SetAdsRewardCrystalStore(std::min(crystalStore() + value, int(maxCrystal)));
    if (!wasFull && full())
        GameDatas::SetTimeLifeReserveBox(DateTime::Now().AddDays(kLifeDays));
    Setup();
}

void AdsRewardBoxReserve::Setup() {
    // Twice at most: a full box past its end is emptied, and then is not full.
    for (int pass = 0; pass < 2; ++pass) {
        // Tests the raw amounts, since the shown ones are at least the floor even when there is
        // nothing to take.
        const bool stored = GameDatas::adsRewardGemStore() > 0 || GameDatas::adsRewardCrystalStore() > 0;
        if (GameObject* b = buttonReward.Get())
            b->SetActive(stored);
        if (AdsRewardReserveProcess* g = gem.Get())
            g->SetValue(gemStore(), maxGem);
        if (AdsRewardReserveProcess* c = crystal.Get())
            c->SetValue(crystalStore(), maxCrystal);
        const bool isFull = full();
        if (GameObject* o = resetObj.Get())
            o->SetActive(isFull);
        if (GameObject* o = titleObj.Get())
            o->SetActive(!isFull);
        if (!isFull) {
            StopCoroutine(m_countdown);
            return;
        }
        const DateTime target = GameDatas::timeLifeReserveBox();
        if (Before(target, DateTime::Now())) {
            // Both amounts are zeroed in one batch, then the second pass redraws the emptied box.
            // The old end time stays until Add writes a new one at the next fill.
            PrefBatch batch;
            GameDatas::SetAdsRewardGemStore(0);
            GameDatas::SetAdsRewardCrystalStore(0);
            batch.Commit();
            continue;
        }
        // Setup can run many times while the box is full; stopping the old countdown keeps two of
        // them from writing to the same text.
        StopCoroutine(m_countdown);
        // A hidden box starts no countdown; OnEnable runs Setup again when it is shown.
        if (gameObject()->activeInHierarchy())
            m_countdown =
                StartCoroutine(IEAdsRewardCountdown(Handle<AdsRewardBoxReserve>(this), timeResetText, target));
        return;
    }
}

void AdsRewardBoxReserve::GetReward() {
    // Pays the raw amounts: with no gems and 400 crystals stored, only the crystals are paid,
    // although the gem bar shows 500. The copies are also needed after the store has been zeroed,
    // to choose the effects.
    const int gems = GameDatas::adsRewardGemStore();
    const int crystals = GameDatas::adsRewardCrystalStore();
    if (gems <= 0 && crystals <= 0)
        return;
    // The payment and the emptying share one batch, so that one cannot be stored without the
    // other.
    PrefBatch batch;
    if (gems > 0)
        UseStored("Gem", gems);
    if (crystals > 0)
        UseStored("Crystal", crystals);
    GameDatas::SetAdsRewardGemStore(0);
    GameDatas::SetAdsRewardCrystalStore(0);
    GameDatas::SetTimeLifeReserveBox(DateTime());
    if (!batch.Commit()) {
        LW_LOG_ERROR("the reserve box could not be taken: nothing of it was stored");
        // Redraws from the store, and returns before the effects, so no gems or crystals fly for a
        // payment that failed.
        Setup();
        return;
    }
    if (AdsRewardReserveProcess* g = gem.Get(); g && gems > 0)
        EffectManager::GemPop(g->gameObject());
    if (AdsRewardReserveProcess* c = crystal.Get(); c && crystals > 0)
        EffectManager::CrystalPop(c->gameObject());
    Setup();
}

void AdsRewardBoxReserve::Action() {
    if (!gameObject()->activeInHierarchy())
        return;
    StartCoroutine(IEAction());
}

Routine AdsRewardBoxReserve::IEAction() {
    // The skeleton is fetched through its handle at each step, as it may be gone after a wait.
    auto play = [this](const std::string& name) {
        if (SkeletonGraphic* s = m_skeleton.Get())
            s->state().SetAnimation(0, name, true);
    };
    play(stateIdle);
    // Real-time waits keep the animation moving even while game time is paused.
    co_await WaitForSecondsRealtime{0.8f};
    play(stateAction);
    co_await WaitForSecondsRealtime{2.0f};
    play(stateIdle);
}

} // namespace lw
