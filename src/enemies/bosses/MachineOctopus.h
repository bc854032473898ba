#pragma once
// The MachineOctopus's body: the sea boss's root object on its map. It
// surfaces at its wave with a shake, dives, and then lets one ready tentacle
// attack at a time; it counts as one enemy until its own knock-down.
//
// Contract
// - Awake finds the skeleton (animate), the body's Base_Healthy (healthy)
//   and every MachineOctopusElement below it, in hierarchy order.
// - Start: Setup (stateIdleHide looping, every object of `tentacles` off);
//   the wave-changed signal: waveAction (from 1) starts IEAction, the last
//   wave IECheckEnd (notice sound "ghidorad_arouse"); both may start on one
//   call. The event eventUp splashes ("water_3", waveObj on).
// - IEAction: the camera shakes 1 s; stateAppear once, waited for; stateIdle
//   looping for 2 s; stateDown once, waited for; stateIdleHide looping, the
//   tentacles on, the object's spawn fan-out (the body counts itself, every
//   part at full hp, every tentacle hidden); "boss_phase" "woke"; a random
//   10 to 20 s. Then endlessly: one of the tentacles whose CanAction holds,
//   at a uniform index, is logged ("boss_action") and attacks, and the next
//   pick comes a random 10 to 20 s after that attack began.
// - Knock-down of the body: it leaves the enemy count at once ("boss_phase"
//   "dead"), stateDie plays once on track 0 and, at its end, the whole boss
//   object (tentacles included) despawns, so no tentacle fights on.
// - Hit plays "octopus_hit" (every tentacle's death).
// Frame loop only.

#include "battle/core/IObjectInit.h"
#include "enemies/bosses/BossBattle.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>
#include <vector>

namespace lw {

class Base_Healthy;
class MachineOctopusElement;
class TrackEntry;
struct SkeletonEvent;

class MachineOctopus final : public Component, public IObjectInit {
public:
    static constexpr const char* kBossName = "MachineOctopus";
    static constexpr float kWaitMin = 10;
    static constexpr float kWaitMax = 20;
    static constexpr float kSurfaced = 2;
    static constexpr float kShake = 1;

    std::string stateIdleHide;
    std::string stateAppear;
    std::string stateDown;
    std::string stateIdle;
    std::string stateDie;
    std::string eventUp;
    std::vector<ObjectHandle> tentacles;
    ObjectHandle waveObj;
    int waveAction = 3;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> healthy;
    std::vector<Handle<MachineOctopusElement>> elements;

    const BossCount& count() const { return m_count; }
    void Init() override;
    void Hit();
    void Setup();
    void OnWaveChanged(int waveCurrent, int maxWave);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<MachineOctopus>& f) {
        f.Field("stateIdleHide", &MachineOctopus::stateIdleHide)
            .Field("stateAppear", &MachineOctopus::stateAppear)
            .Field("stateDown", &MachineOctopus::stateDown)
            .Field("stateIdle", &MachineOctopus::stateIdle)
            .Field("stateDie", &MachineOctopus::stateDie)
            .Field("eventUp", &MachineOctopus::eventUp)
            .Field("tentacles", &MachineOctopus::tentacles)
            .Field("waveObj", &MachineOctopus::waveObj)
            .Field("waveAction", &MachineOctopus::waveAction)
            .Field("animate", &MachineOctopus::animate);
    }

private:
    Routine IEAction();
    Routine IEDie();
    void OnEvent(const SkeletonEvent& event);
    float Play(const std::string& state, bool loop);
    BossCount m_count;
    std::vector<MachineOctopusElement*> m_ready;
    bool m_woke = false;
    bool m_deadlineStarted = false;
    bool m_subscribed = false;
};

} // namespace lw
