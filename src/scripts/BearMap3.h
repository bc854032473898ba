#pragma once
// The bear of the bear's stage: it idles until the giants' smashes hit it;
// the third breaks its beehive and it falls, and FariosArcher joins the
// player in hero slot 2.
//
// Contract
// - At Start: the idle routine (forever: one of stateIdles at random,
//   looping on track 0, for its length times 3, 4 or 5), and a handler on
//   every giant's smash (Ispolini_Smash::onSmash), removed when the bear is
//   destroyed.
// - Each smash stops the idle routine for good. Smashes 1 and 2 loop
//   stateIdles[0] on track 0 and play stateHit once on track 1; smash 3
//   plays stateHiveBroken once on track 0 with stateFallDown queued after
//   it; later smashes change nothing. countHit counts them all.
// - Event eventStartTimeScale: slow motion on and the camera onto
//   hivePosition (speed 0.2, size × 0.8); eventEndTimeScale: slow motion
//   off and the camera back (speed 1).
// - When stateHiveBroken ends the hive moves back by 1 in depth; when
//   stateFallDown ends, InitHero. Without those clips (no skeleton) the
//   third smash calls InitHero at once.
// - InitHero(): once per battle, slow motion off (whatever became of the
//   fall's events), slot 2 set up with FariosArcher and its skill button
//   off. Without slot 2 or FariosArcher's definition: logged, nothing.
// - StopIdle(): stops the idle routine.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class TrackEntry;

class BearMap3 final : public Component {
public:
    static constexpr int kHitsToBreak = 3;
    static constexpr int kHeroSlot = 2;

    std::vector<std::string> stateIdles = {"idle"};
    std::string stateHit = "hit";
    std::string stateHiveBroken = "hiveBroken";
    std::string stateFallDown = "fallDown";
    std::string eventStartTimeScale = "slowStart";
    std::string eventEndTimeScale = "slowEnd";
    ObjectHandle hive;
    ObjectHandle hivePosition;
    int countHit = 0;

    void StopIdle();
    void InitHero();
    void OnSmash();
    bool heroJoined() const { return m_heroJoined; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<BearMap3>& f) {
        f.Field("stateIdles", &BearMap3::stateIdles)
            .Field("stateHit", &BearMap3::stateHit)
            .Field("stateHiveBroken", &BearMap3::stateHiveBroken)
            .Field("stateFallDown", &BearMap3::stateFallDown)
            .Field("eventStartTimeScale", &BearMap3::eventStartTimeScale)
            .Field("eventEndTimeScale", &BearMap3::eventEndTimeScale)
            .Field("hive", &BearMap3::hive)
            .Field("hivePosition", &BearMap3::hivePosition);
    }

private:
    Routine IEIdle();
    void OnEvent(std::string_view name);
    void OnComplete(TrackEntry& entry);

    Handle<BaseAnimate> m_animate;
    RoutineHandle m_idle;
    Signal<>::Id m_smash = 0;
    bool m_subscribed = false;
    bool m_heroJoined = false;
};

} // namespace lw
