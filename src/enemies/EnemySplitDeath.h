#pragma once
// The death of an enemy that breaks into others (the moss, the orc), in
// place of the ordinary death: no gold.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): every
//   track cleared and stateDie played once on track 1; after its length
//   (game time) the tracks are cleared and the enemy despawns.
// - The successors come once per death: at the first event raised while
//   stateDie plays, or when it ends having raised none (also without a
//   skeleton or an animation). The kit releases them through the battle's
//   shared step ("split"), then the dying enemy is recorded as replaced by
//   them (one less enemy, "enemy_replaced"). An empty list releases nothing
//   and the enemy still leaves the count.
// - An execution (Execute) takes a living one off at once: no successors,
//   logged as killed by "execution" with gold 0.
// - Init (spawn) forgets a death under way.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Data;
class Base_Healthy;
class Enemy_Motor;

class EnemySplitDeath : public Component, public IObjectInit, public IEnemyExecution {
public:
    std::vector<std::string> sounds;
    std::string stateDie;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<BaseAnimate> animate;

    void OnKnockedDown();
    void Init() override;
    bool Execute() override;
    bool released() const { return m_released; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("sounds", &T::sounds).Field("stateDie", &T::stateDie);
    }

protected:
    // Releases the successors, appending the kinds released to `released`.
    virtual void Release(std::vector<EnemyID>& released) = 0;
    // The death's first moment (after the animation starts); the base does nothing.
    virtual void OnDeathStarted() {}

private:
    void ReleaseOnce();

    enum class Phase { none, dying, despawn };
    Phase m_phase = Phase::none;
    float m_wait = 0;
    bool m_released = false;
    bool m_subscribed = false;
    std::vector<EnemyID> m_successors;
};

} // namespace lw
