/*
 * Gives soldiers a tower whose answers are public fields, so a test can change stats and
 * multipliers at any moment, before or after a spawn. The fixture creates that tower in its
 * constructor, ahead of the soldiers. Soldier makes a unit and passes it to Spawn, which binds the
 * tower and only then initialises the unit; a test that reuses a pooled soldier calls Spawn
 * directly.
 */
#pragma once
// The shipped barracks and alien soldiers against a stand-in tower: the
// fixture with the battle's and the allies' components, the real templates,
// a pool of the effects they show and enemies that fight whom the test says.

#include "allies/AllyComponents.h"
#include "allies/soldiers/Soldier_Data.h"
#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/IMovement.h"
#include "battle/core/ISoldierTower.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "data/AttackData.h"
#include "data/EnemyData.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/testing/TestDriver.h"
#include "shell/BaseAnimate.h"
#include "shell/CharacterAnimate.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"

#include "allies/UnitTestSupport.h"
#include "battle/UnitObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lw::test {

// Its getters read the fields at call time, so a write by the test shows in the next call without
// any notification.
class FakeBarracks : public Component, public ISoldierTower {
public:
    float maxHp = 1000;
    float damage = 100;
    float timeAttack = 1;
    float healthRatio = 1;
    float multiplyDamage = 1;
    float multiplySpeed = 1;
    bool hellFire = false;

    // Refills one shared record on each call and returns its address. The caller doesn't own it,
    // and a pointer kept from an earlier call sees the values of the latest one.
    const BaseData* SoldierStats() const override {
        m_stats.maxHp = maxHp;
        m_stats.damage = damage;
        m_stats.range = 0.6f;
        m_stats.timeAttack = timeAttack;
        m_stats.speedMovement = 2;
        return &m_stats;
    }
    float soldierHealthRatio() const override { return healthRatio; }
    float xDamage() const override { return multiplyDamage; }
    float xSpeed() const override { return multiplySpeed; }
    // No critical hits, so tests can compare damage exactly.
    float critRatio() const override { return 0; }
    bool hasHellFire() const override { return hellFire; }

private:
    // Mutable because the const SoldierStats fills it.
    mutable AttackData m_stats;
};

// The small units' scene with a stand-in barracks behind every soldier.
class SoldierFixture : public UnitTest {
protected:
    SoldierFixture() : UnitTest(3) { barracks = CreateObject("Barracks")->AddComponent<FakeBarracks>(); }

    // Returns null when the unit could not be made; otherwise the soldier is already bound to the
    // barracks and initialised.
    GameObject* Soldier(const char* templateName, Vector3 at = {0, 0, 0}) {
        GameObject* o = Unit(templateName, at);
        if (!o)
            return nullptr;
        Spawn(o);
        return o;
    }
    // The tower must be set before Init, since the stats are rebuilt from its record during the
    // spawn.
    void Spawn(GameObject* o) {
        o->GetComponent<Soldier_Data>()->SetTower(nullptr, barracks);
        o->GetComponent<ObjectInit>()->Init();
    }

    FakeBarracks* barracks = nullptr;
};

} // namespace lw::test
