#pragma once
// The swimmer's death, in place of Enemy_Destroy: a quick one without an
// animation.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): Money +
//   currentData.price, one of `sounds` at random, the pooled `effect` at the
//   swimmer, the kill recorded (EnemyKilled with the price) and the despawn
//   at the end of the frame.
// - Execute (a hero's execution strike): the generic removal of
//   IEnemyExecution, at once and without reward.
// - On the killing hit: the hero bonus of Enemy_Destroy (the whole part of
//   the killer's share times the price).
// - A respawn (Init) before the despawn cancels it.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Base_Data;
class Base_Healthy;

class EnemySwimming_Destroy : public Component, public IObjectInit, public IEnemyExecution {
public:
    std::string effect;
    std::vector<std::string> sounds;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;

    void OnKnockedDown();
    void OnKnockDownByTaker(Component* taker);
    bool Execute() override;
    void Init() override { m_despawn = false; }

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<EnemySwimming_Destroy>& f) {
        f.Field("effect", &EnemySwimming_Destroy::effect).Field("sounds", &EnemySwimming_Destroy::sounds);
    }

private:
    int Price() const;

    bool m_subscribed = false;
    bool m_despawn = false;
};

} // namespace lw
