#pragma once
// A boss's box: it flies an arc (its ParabolMove) onto a road, breaks open
// and releases enemies that walk on from where it landed.
//
// Arming: dataSpawns (the enemies it may release), max, and the road as the
// argument of Fire (one of the map's roads: the enemies keep it).
// Fire(path): plays stateIdle looping; picks a lane among the first
// min(3, lanes) of the road (game random) and lands at 60 % of that lane's
// length (z equal to y), where it plays stateBroken once.
// Release, once per Fire, at the first animation event of stateBroken (or
// at its end when the clip has none): `max` times, an entry of dataSpawns
// drawn at random is brought onto the road through the wave spawner's step
// (GamePlay_SpawnEnemies::ReleaseEnemy, by "box"): counted, placed at the
// box's position + (rx, ry) with rx and ry in [-1, 1] and z equal to y,
// spawned and set walking the box's lane from the landing distance. Then
// "box_broken" plays. An empty spawn list, a road without lanes or a
// battle without its spawner releases nothing and changes no count.
// When stateBroken ends the box switches off 2 s later.
// Frame loop only.

#include "battle/map/Map.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"
#include "shell/ParabolMove.h"

#include <string>
#include <vector>

namespace lw {

class SecretBox final : public Component {
public:
    static constexpr int kLanesUsed = 3;
    static constexpr float kLandingShare = 0.6f;
    static constexpr float kScatter = 1;
    static constexpr float kOffDelay = 2;

    std::string stateIdle = "idle";
    std::string stateBroken = "broken";
    std::vector<EnemyID> dataSpawns;
    Handle<ParabolMove> parabolMove;
    Handle<BaseAnimate> animate;
    const Road* path = nullptr;
    int laneIndex = 0;
    float startDistance = 0;
    int max = 5;

    void Fire(const Road& road);
    // The release (see the contract); a second call for the same Fire does nothing.
    void Release();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SecretBox>& f) {
        f.Field("stateIdle", &SecretBox::stateIdle)
            .Field("stateBroken", &SecretBox::stateBroken)
            .Field("dataSpawns", &SecretBox::dataSpawns)
            .Field("parabolMove", &SecretBox::parabolMove)
            .Field("animate", &SecretBox::animate)
            .Field("max", &SecretBox::max);
    }

private:
    void OnLanded();
    void OnEvent(TrackEntry& entry);
    void OnComplete(TrackEntry& entry);

    bool m_subscribed = false;
    bool m_breaking = false;
    bool m_released = false;
};

} // namespace lw
