#pragma once
// The Vermando buff: for its time an enemy hits twice as hard, has twice its
// hit points, walks 1.5 times as fast and is 1.5 times as large. The enemy
// templates carry it, idle until a stack starts, so that a buff in a warm
// wave adds nothing; Force adds it to an enemy without one on first use and
// it stays on that pooled object.
//
// Contract
// - Each Force / Action is a stack of `time` seconds. The first doubles
//   damage, maxHp and hp of the enemy's own currentData (never the
//   definition's record), multiplies speedMovement and the motor's
//   speedRoot by 1.5 and the local scale by 1.5, puts the pooled
//   "EnemyHellFire" under the enemy at its body centre (z - 0.1) scaled to
//   its box width and plays "hell_fire". The end of the last stack undoes
//   each of these (x 0.5, / 1.5) and lets the visual go.
// - Despawn ends every stack and undoes the buff at once, so a reused enemy
//   comes back at its own size, speed and stats. It stacks with hell fire:
//   both double maxHp and undo in either order.

#include "battle/core/IObjectDestroy.h"
#include "enemies/EnemyStacks.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Data;
class Base_Healthy;
class Base_Motor;
class Body;
class BoxCollider2D;

class BuffVermando : public Component, public IObjectDestroy {
public:
    static constexpr float kSpeed = 1.5f;
    static constexpr float kScale = 1.5f;

    Handle<Base_Data> base_Data;
    Handle<Base_Healthy> base_Healthy;
    Handle<Body> body;
    Handle<BoxCollider2D> box;
    ObjectHandle buffEffect;

    // Finds the enemy's buff or adds one, then starts one stack of `time`.
    static BuffVermando* Force(GameObject* enemy, float time);
    void Action(float time);
    void Buff(float timeAction) { Action(timeAction); }
    bool IsBuff() const { return m_stacks.count() > 0; }
    int count() const { return m_stacks.count(); }
    void OnDestroyObject() override;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<BuffVermando>&) {}

private:
    void Begin();
    void End();

    // Every Vermando near an enemy adds its own stack, so a crowd of them
    // stacks deeper than the other effects.
    static constexpr size_t kRoom = 16;
    EnemyStacks m_stacks{kRoom};
    bool m_on = false;
};

} // namespace lw
