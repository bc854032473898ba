#pragma once
// The hell-fire state of one tower point.
//
// Contract
// - HellFire(t) starts one period of t seconds of game time: the first
//   running period takes the pooled "TowerHellFire" effect under the point
//   and plays "hell_fire" and the loop "hell_fire_loop"; the count falls
//   at each period's end and the effect and loop end with the last one.
//   Overlapping periods thus extend the burn; the start sound plays once.
// - Each call bobs the point's towers one after another (0.05 s apart):
//   each rises 0.5 and comes back at 5 units per second to its rest place
//   in the stack, so overlapping bobs never leave a tower displaced.
// - Clean stops every period and bob, zeroes the count and ends the effect.
// - A loop sound that could not be played is simply absent; each point
//   holds its own loop, so ending one point's burn never stops another's.
// Frame loop only.

#include "battle/core/IHellFire.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <array>

namespace lw {

class AudioSource;
class TowerPoint;

class TowerPoint_HellFire final : public Component, public IHellFire {
public:
    static constexpr float kBounceHeight = 0.5f;
    static constexpr float kBounceSpeed = 5;
    static constexpr float kBounceStagger = 0.05f;

    ObjectHandle towerParent;
    Handle<TowerPoint> towerPoint;

    void HellFire(float timeAction) override;
    bool IsHellFire() const { return m_count > 0; }
    int count() const { return m_count; }
    GameObject* hellFireEffect() const { return m_hellFireEffect.Get(); }
    void Clean();
    void StopBouncing();
    // True while some tower of the point is bobbing.
    bool bouncing() const;

    void Awake() override;
    void OnDisable() override;

    static void Reflect(Fields<TowerPoint_HellFire>& f) { f.Field("towerParent", &TowerPoint_HellFire::towerParent); }

private:
    Routine IEHellFire(float timeAction);
    Routine IEBouncing();
    Routine IEBounceTower(int index);
    void StartHellFire();
    void EndHellFire();

    ObjectHandle m_hellFireEffect;
    Handle<AudioSource> m_hellFireSound;
    int m_count = 0;
    RoutineHandle m_bouncing;
    std::array<RoutineHandle, 2> m_towerBounces{};
};

} // namespace lw
