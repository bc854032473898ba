#pragma once
// The death of an enemy that comes back as another kind in its place.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): Money +
//   currentData.price; the enemy count is kept, since the successor takes
//   this enemy's place in it; all tracks cleared, one of stateDies played
//   once on track 1 and one of `sounds` (empty lists and names skipped).
// - After the death animation's length, the tracks cleared and the frame
//   over (timed in Update): an enemy of `dataRevival` is released by the
//   wave spawner (by "revival": fresh stats, full hp) where this one stood,
//   on the same road and lane at the distance this one had walked; this one
//   is recorded as replaced by it and despawned.
// - Without a successor (no definition, no spawner, no object, no road) this
//   enemy is recorded as replaced by nothing and leaves the count, so the
//   battle can still end.

#include "battle/core/IObjectInit.h"
#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Enemy_Motor;

class Enemy_Revival : public Component, public IObjectInit {
public:
    std::vector<std::string> sounds;
    std::vector<std::string> stateDies;
    const EnemyDatabase* dataRevival = nullptr;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<BaseAnimate> animate;

    void OnKnockedDown();
    void Init() override { m_phase = Phase::none; }
    // The successor in play, from the last revival (tests).
    GameObject* successor() const { return m_successor.Get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Enemy_Revival>& f) {
        f.Field("sounds", &Enemy_Revival::sounds)
            .Field("stateDies", &Enemy_Revival::stateDies)
            .Field("dataRevival", &Enemy_Revival::dataRevival);
    }

private:
    void Subscribe();
    void Revive();

    enum class Phase { none, dying, revive };
    Phase m_phase = Phase::none;
    float m_wait = 0;
    bool m_subscribed = false;
    ObjectHandle m_successor;
};

} // namespace lw
