#pragma once
// Ghidorad2: the flying dragon boss of its stage map. No parts: four skills,
// one running at a time, and two lives.
//
// Contract
// - Awake finds its Base_Healthy, Ghidorad2_Motor, Ghidorad2_Recovery and
//   every Ghidorad2_SkillAction on its object, in component order.
// - Init (spawn fan-out): the dragon counts as one enemy, "boss_phase"
//   "woke", and IEAction1 starts: action2 is set; endlessly it flies to the
//   position that is not the last one (1 first, then 0, 1, ...), waits
//   until alive, lands, smashes once whatever is in reach, and stays a
//   random 30 to 60 s, using a chosen skill every 5 s while alive; a skill
//   running when the stay ends is finished first.
// - Skill choice: a uniform index of skillActions; when that skill cannot
//   attack, the first in list order that can; none, no skill. The chosen
//   skill is logged ("boss_action") and runs to its end.
// - The wave call of the last wave (WaveCurrent == MaxWave) while alive, once:
//   its own routines stop (a move or skill already running goes on), and
//   IEAction2 and the deadline (notice "ghidorad_arouse"; no defeat while
//   the dragon is between lives or dead) start. IEAction2: flies to
//   position 1; the camera closes in (kZoom of its size, speed kZoomSpeed)
//   and is waited for; 1 s; the recovery runs to its end; 3 s; the camera
//   goes back to the origin (speed 1); then endlessly 3 s, alive, a skill.
// - OnDestroyObject (despawn fan-out): leaves the count ("dead").
// - IsVisible: fighting (action2), not flying and not recovering.
// Frame loop only.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/IVisible.h"
#include "enemies/bosses/BossBattle.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Base_Healthy;
class Ghidorad2_Motor;
class Ghidorad2_Recovery;
class Ghidorad2_SkillAction;

class Ghidorad2 final : public Component, public IObjectInit, public IObjectDestroy, public IVisible {
public:
    static constexpr const char* kBossName = "Ghidorad2";
    static constexpr float kStayMin = 30;
    static constexpr float kStayMax = 60;
    static constexpr float kWaitFirstLife = 5;
    static constexpr float kWaitLastWave = 3;
    static constexpr float kZoom = 0.75f;
    static constexpr float kZoomSpeed = 0.2f;

    std::vector<ObjectHandle> posActions;
    Handle<Base_Healthy> healthy;
    Handle<Ghidorad2_Motor> motor;
    std::vector<Handle<Ghidorad2_SkillAction>> skillActions;
    Handle<Ghidorad2_Recovery> recovery;
    bool action2 = false;

    const BossCount& count() const { return m_count; }
    // The skill the choice picks now (none when no skill can attack).
    Ghidorad2_SkillAction* ChooseSkill();

    void Init() override;
    void OnDestroyObject() override;
    bool IsVisible() const override;
    void OnCallWave();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ghidorad2>& f) { f.Field("posActions", &Ghidorad2::posActions); }

private:
    Routine IEAction1();
    Routine IEAction2();
    bool Alive() const;
    bool Busy() const;
    void Run(Ghidorad2_SkillAction* skill);
    Vector3 Position(size_t index) const;
    BossCount m_count;
    Handle<Ghidorad2_SkillAction> m_running;
    RoutineHandle m_runningRoutine;
    Handle<Ghidorad2_Recovery> m_recovering;
    RoutineHandle m_recoveryRoutine;
    bool m_lastWave = false;
    bool m_subscribed = false;
};

} // namespace lw
