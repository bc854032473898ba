#pragma once
// The reserve box of the ad reward board: every watched step adds gems and
// crystals to it, up to its caps; once full it waits 2 days to be taken and
// is emptied after that.
//
// - Shown amounts: the stored ones ("AdsRewardGemStore",
//   "AdsRewardCrystalStore"), but never less than gemDefault (500) and
//   crystalDefault (350). `full()`: both shown amounts reach their caps.
// - AddGem(value) / AddCrystal(value): stores the shown amount + value,
//   capped; a box that became full now expires in 2 days
//   (GameDatas::timeLifeReserveBox); then Setup.
// - Setup (and whenever the box is enabled): the take button shows only
//   while a stored amount is above 0, that is after a video (the display
//   floor alone pays nothing); the bars show the shown amounts; `resetObj`
//   while full, `titleObj` while not. A full box past its end time is
//   emptied (and set up again); a full box counts down to its end.
// - GetReward (the take button): pays the stored amounts (gems and crystals,
//   used as gifts with the source "ads_reward_box") and empties the box in
//   one store commit, flies them from the bars to the menu's counters,
//   clears the end time and runs Setup. With nothing stored it pays
//   nothing, so a second tap pays nothing more.
// - Action: the box's animation: `stateIdle`, after 0.8 s `stateAction`,
//   after 2 s more `stateIdle` again (real time, looping each).
// Frame loop only.

#include "data/DateTime.h"
#include "meta/AdsRewardReserveProcess.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class AdsRewardBoxReserve final : public Component {
public:
    static constexpr int gemDefault = 500;
    static constexpr int crystalDefault = 350;
    static constexpr double kLifeDays = 2;

    std::string stateIdle = "idle";
    std::string stateAction = "action";
    ObjectHandle buttonReward;
    Handle<AdsRewardReserveProcess> gem;
    Handle<AdsRewardReserveProcess> crystal;
    ObjectHandle resetObj;
    ObjectHandle titleObj;
    Handle<Text> timeResetText;
    int32_t maxGem = 1000;
    int32_t maxCrystal = 600;

    int gemStore() const;
    int crystalStore() const;
    bool full() const;

    void AddGem(int value);
    void AddCrystal(int value);
    void GetReward();
    void Action();
    void Setup();

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<AdsRewardBoxReserve>& f) {
        f.Field("stateIdle", &AdsRewardBoxReserve::stateIdle)
            .Field("stateAction", &AdsRewardBoxReserve::stateAction)
            .Field("buttonReward", &AdsRewardBoxReserve::buttonReward)
            .Field("gem", &AdsRewardBoxReserve::gem)
            .Field("crystal", &AdsRewardBoxReserve::crystal)
            .Field("resetObj", &AdsRewardBoxReserve::resetObj)
            .Field("titleObj", &AdsRewardBoxReserve::titleObj)
            .Field("timeResetText", &AdsRewardBoxReserve::timeResetText)
            .Field("maxGem", &AdsRewardBoxReserve::maxGem)
            .Field("maxCrystal", &AdsRewardBoxReserve::maxCrystal);
    }

private:
    void Add(int value, bool gems);
    Routine IECountdown(DateTime target);
    Routine IEAction();

    Handle<SkeletonGraphic> m_skeleton;
    RoutineHandle m_countdown;
};

} // namespace lw
