/*
 * Drives the core part: its beam attack, the last wave's deadline and the death that ends the
 * boss. Awake hands the beam's hit values to the laser weapon, and Action later switches the beam
 * on, starts the weapon's sweep and waits for it. The inherited knock-down starts the IEDie here
 * in place of the common one. The enemy count taken in Init is given back only at the end of that
 * routine.
 */
#include "enemies/bosses/EyestoneHead.h"

#include "battle/core/Base_Healthy.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "enemies/Enemy_Motor.h"
#include "enemies/bosses/EyestoneLaserWeapon.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void EyestoneHead::Awake() {
    EyestoneElement::Awake();
    if (GameObject* beam = laserObj.Get(); beam && !laserWeapon)
        laserWeapon = Handle<EyestoneLaserWeapon>(beam->GetComponent<EyestoneLaserWeapon>());
    if (EyestoneLaserWeapon* w = laserWeapon.Get()) {
        // Set once here; the weapon passes these values on to its hit collider at each Fire.
        w->layerTarget = layerTarget;
        w->damager = Damager(damage);
        w->timeStun = timeStun;
    }
}

void EyestoneHead::Start() {
    EyestoneElement::Start();
    // World positions are stored, so the sweep's path stays put if the parent moves later.
    if (laserPoints.empty())
        if (GameObject* parent = laserPointsParent.Get())
            for (GameObject* child : parent->children())
                laserPoints.push_back(child->transform().position());
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onWaveChanged.Add<&EyestoneHead::OnWaveChanged>(this);
}

void EyestoneHead::Init() {
    m_count.Add();
}

void EyestoneHead::OnWaveChanged(int waveCurrent, int maxWave) {
    // Wave 10 of 10 starts the deadline, wave 9 of 10 does not; the flag keeps a repeated signal
    // from starting a second one, and a total of 0 never counts as the last wave.
    if (m_deadlineStarted || waveCurrent != maxWave || maxWave <= 0)
        return;
    m_deadlineStarted = true;
    StartCoroutine(IECheckEnd(healthy, kBossName, "eyestone_die"));
}

Routine EyestoneHead::Action() {
    return IEAttack();
}

Routine EyestoneHead::IEAttack() {
    if (BaseAnimate* a = animate.Get()) {
        TrackEntry* entry = stateAttack.empty() ? nullptr : a->SetAnimation(stateAttack, 1, false);
        const float duration = entry ? entry->animationDuration() : 0;
        if (duration > 0)
            co_await WaitForSeconds{duration};
    }
    BattleServices().PlaySound("laser_strong");
    if (GameObject* beam = laserObj.Get())
        beam->SetActive(true);
    if (BaseAnimate* a = animate.Get(); a && !stateAttackLoop.empty())
        a->SetAnimation(stateAttackLoop, 1, true);
    if (EyestoneLaserWeapon* w = laserWeapon.Get()) {
        const RoutineHandle sweep = w->Fire(posAttack.Get(), laserPoints);
        Handle<EyestoneLaserWeapon> weapon(w);
        // Waits through a handle, so the attack also goes on to its clean-up when the weapon is
        // destroyed in mid-sweep.
        co_await WaitWhile([weapon, sweep] {
            const EyestoneLaserWeapon* l = weapon.Get();
            return l && l->IsRunning(sweep);
        });
    }
    if (GameObject* beam = laserObj.Get())
        beam->SetActive(false);
    // The looping clip would never leave track 1 by itself, and while that track is busy CanAction
    // is false for the parts on this skeleton.
    if (BaseAnimate* a = animate.Get())
        a->AddEmptyAnimation(1, 0);
}

Routine EyestoneHead::IEDie() {
    if (!explosiveSource.empty())
        ProjectileSources::Spawn(explosiveSource, transform().position());
    BattleServices().PlaySound("eyestone_die");
    m_paused.clear();
    if (Engine* engine = Engine::Current()) {
        engine->FindObjectsOfType(m_found);
        for (Enemy_Motor* motor : m_found) {
            motor->IsPause = true;
            // Kept as handles because a motor may be destroyed during the pause; the raw pointers
            // in m_found are not used after this loop.
            m_paused.emplace_back(motor);
        }
    }
    co_await WaitForSeconds{kPause};
    for (const Handle<Enemy_Motor>& h : m_paused)
        if (Enemy_Motor* motor = h.Get())
            motor->IsPause = false;
    m_paused.clear();
    if (BaseAnimate* a = animate.Get()) {
        TrackEntry* entry = stateDie.empty() ? nullptr : a->SetAnimation(stateDie, 2, false);
        // The length is read before any wait, so the entry is not touched once the clip may have
        // ended.
        const float duration = entry ? entry->animationDuration() : 0;
        a->ClearTrack(0);
        a->ClearTrack(1);
        if (GameObject* beam = laserObj.Get())
            beam->SetActive(false);
        if (duration > 0)
            co_await WaitForSeconds{duration};
    }
    // Last, so the boss still counts as an enemy through the pause and the death clip: with a 2 s
    // clip, 6 + 2 = 8 s after the routine starts.
    m_count.Remove();
    RecordBossPhase(kBossName, "dead");
}

} // namespace lw
