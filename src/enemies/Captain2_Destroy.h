#pragma once
// The captain's death, in place of Enemy_Destroy: it pays no gold and
// leaves the story ally where it fell.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): no gold,
//   the kill recorded with gold 0 (EnemyKilled); all tracks cleared,
//   stateDie once on track 2, one of `sounds` at random.
// - Execute (a hero's execution strike): the removal of IEnemyExecution, at
//   once, and the ally comes at once in its place: the story goes on.
// - The death animation's length plus kWaitAfterDeath later (timed in
//   Update, acted on at the end of that frame): the tracks cleared, the
//   captain despawned, a pooled copy of the template `dylanSource` placed
//   where it fell and its arrival (IArrival) started, and the pooled
//   "Reborn" effect shown at the ally + (0, -0.1, -0.1). The ally logs its
//   own "ally_spawned" (by "captain") when its arrival spawns it.
// - A captain that leaks leaves by its exit like any enemy: no ally comes.
// - A respawn (Init) before the ally comes cancels it.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;

class Captain2_Destroy : public Component, public IObjectInit, public IEnemyExecution {
public:
    static constexpr float kWaitAfterDeath = 2.5f;

    std::vector<std::string> sounds;
    std::string stateDie;
    std::string dylanSource;
    Handle<Base_Healthy> base_Healthy;
    Handle<BaseAnimate> animate;

    void OnKnockedDown();
    bool Execute() override;
    void Init() override { m_phase = Phase::none; }
    // The ally of the last fall, while it is in play (tests).
    GameObject* ally() const { return m_ally.Get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Captain2_Destroy>& f) {
        f.Field("sounds", &Captain2_Destroy::sounds)
            .Field("stateDie", &Captain2_Destroy::stateDie)
            .Field("dylanSource", &Captain2_Destroy::dylanSource);
    }

private:
    void BringAlly();

    enum class Phase { none, dying, ally };
    Phase m_phase = Phase::none;
    float m_wait = 0;
    bool m_subscribed = false;
    ObjectHandle m_ally;
    std::vector<std::string> m_stateDies;
};

} // namespace lw
