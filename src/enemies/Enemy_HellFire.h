#pragma once
// Hell fire from an enemy buffer: while it burns the enemy has twice its
// hit points and twice its maximum.
//
// Contract
// - HellFire(timeAction) is ignored unless the enemy's object is active.
//   Each call is a stack of timeAction seconds. The first doubles the
//   enemy's own currentData.maxHp (its copy, never the definition's record)
//   and its hp, puts the pooled "EnemyHellFire" under the enemy at (0, 0,
//   -0.1) scaled to the width of its box, plays "hell_fire" and starts the
//   loop "hell_fire_loop". When the last stack ends maxHp and hp are halved,
//   the visual is let go and the loop stopped. So 300 of 1000 becomes 600 of
//   2000, and after a hit of 200 the end leaves 200 of 1000.
// - Despawn ends every stack at once; a knock-down does not.

#include "battle/core/IHellFire.h"
#include "battle/core/IObjectDestroy.h"
#include "enemies/EnemyStacks.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class AudioSource;
class Base_Data;
class Base_Healthy;
class BoxCollider2D;

class Enemy_HellFire : public Component, public IHellFire, public IObjectDestroy {
public:
    Handle<Base_Data> base_Data;
    Handle<Base_Healthy> base_Healthy;
    Handle<BoxCollider2D> box;
    ObjectHandle hellFireEffect;
    Handle<AudioSource> hellFireSound;

    void HellFire(float timeAction) override;
    bool IsHellFire() const { return m_stacks.count() > 0; }
    int count() const { return m_stacks.count(); }
    void OnDestroyObject() override;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<Enemy_HellFire>&) {}

private:
    void Begin();
    void End();

    EnemyStacks m_stacks;
    bool m_on = false;
};

} // namespace lw
