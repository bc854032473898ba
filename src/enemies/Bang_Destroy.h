#pragma once
// The kamikaze's death, whether it engaged (Bang_Attack) or was killed: its
// blast hurts everything around it.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): Money +
//   currentData.price and the enemy leaves the count (EnemyKilled with that
//   gold); no hero bonus, no fade. All tracks are cleared and
//   stateExplosive plays once on track 2.
// - At every animation event of that clip: every target of this finder
//   (within 2 of the enemy, every movement kind, the template's opponent
//   layer) takes a new hit of currentData.damage, credited to this
//   component, then `sound` plays. Without the clip the blast goes off once,
//   at once.
// - After the clip's length: the tracks cleared and the despawn.
// - A respawn (Init) cancels the sequence. Execute as Enemy_Destroy's.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/PointFindTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Data;
class Base_Healthy;

class Bang_Destroy : public PointFindTarget, public IObjectInit, public IEnemyExecution {
public:
    static constexpr float kRange = 2;

    std::string stateExplosive = "explode";
    std::string sound;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<BaseAnimate> animate;

    Bang_Destroy() { Range = kRange; }

    void OnKnockedDown();
    void Blast();
    void Init() override { m_exploding = false; }
    bool Execute() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Bang_Destroy>& f) {
        ReflectPoint(f);
        f.Field("stateExplosive", &Bang_Destroy::stateExplosive).Field("sound", &Bang_Destroy::sound);
    }

private:
    bool m_exploding = false;
    bool m_subscribed = false;
    float m_wait = 0;
};

} // namespace lw
