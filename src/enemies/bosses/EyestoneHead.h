#pragma once
// The Eyestone's head: the core part. It fires a beam that sweeps along the
// curve of its control points, counts the boss as one enemy from its
// wake-up, runs the kill-the-boss deadline of the last wave, and its death
// is the boss's.
//
// Contract
// - Awake finds laserWeapon on laserObj and arms it (layerTarget, a damager
//   of `damage`, timeStun).
// - Start: the part's subscriptions; laserPoints becomes the world
//   positions of laserPointsParent's children, in order, once; listens to
//   the wave-changed signal: at the last wave IECheckEnd starts (notice
//   sound "eyestone_die").
// - Init (the body's spawn fan-out at its wake-up) counts the boss (once).
// - Action: stateAttack once on track 1 (not forced), waited for;
//   "laser_strong", laserObj on, stateAttackLoop looping on track 1; the
//   sweep (laserWeapon.Fire(posAttack, laserPoints)) waited for; laserObj
//   off and an empty clip on track 1 at once.
// - IEDie: a pooled explosiveSource at the head, "eyestone_die", every
//   enemy motor in the scene paused for kPause s and then those same ones
//   resumed; stateDie once on track 2 (tracks 0 and 1 cleared, laserObj
//   off) waited for; then the boss leaves the enemy count and "boss_phase"
//   "dead" is recorded. No skin change, no weapon opened.
// Frame loop only.

#include "battle/core/IObjectInit.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/EyestoneElement.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Enemy_Motor;
class EyestoneLaserWeapon;
class GameObject;

class EyestoneHead final : public EyestoneElement, public IObjectInit {
public:
    static constexpr float kPause = 6;

    std::string stateAttack;
    std::string stateAttackLoop;
    ObjectHandle laserObj;
    ObjectHandle posAttack;
    ObjectHandle laserPointsParent;
    std::string explosiveSource;
    uint32_t layerTarget = 0;
    float damage = 0;
    float timeStun = 0;
    std::vector<Vector3> laserPoints;
    Handle<EyestoneLaserWeapon> laserWeapon;

    const BossCount& count() const { return m_count; }
    Routine Action() override;
    void Init() override;
    void OnWaveChanged(int waveCurrent, int maxWave);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<EyestoneHead>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &EyestoneHead::stateAttack)
            .Field("stateAttackLoop", &EyestoneHead::stateAttackLoop)
            .Field("laserObj", &EyestoneHead::laserObj)
            .Field("posAttack", &EyestoneHead::posAttack)
            .Field("laserPointsParent", &EyestoneHead::laserPointsParent)
            .Field("explosiveSource", &EyestoneHead::explosiveSource)
            .Field("layerTarget", &EyestoneHead::layerTarget)
            .Field("damage", &EyestoneHead::damage)
            .Field("timeStun", &EyestoneHead::timeStun);
    }

protected:
    Routine IEDie() override;

private:
    Routine IEAttack();
    BossCount m_count;
    bool m_deadlineStarted = false;
    std::vector<Enemy_Motor*> m_found;
    std::vector<Handle<Enemy_Motor>> m_paused;
};

} // namespace lw
