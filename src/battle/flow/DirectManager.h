#pragma once
// The wave-call indicators at the road entries and the warning arrows for
// enemies about to leave the map off screen, on the HUD border.
//
// Contract
// - Instance is the battle's manager from its Awake until it is destroyed.
// - CallDirect shows one indicator per road the coming wave uses and
//   schedules the wave's own call after `duration` seconds of game time
//   (twice that for the first wave); a pause holds the countdown and the
//   call alike. IsAction is true from CallDirect until ClearDirect.
// - ClearDirect clears IsAction, hides every indicator and cancels the
//   pending call.
// - Indicators are sorted into the top-and-bottom group (road start with
//   |x| < 10 and |y| > 5) and the side group; in each group every indicator
//   after the first keeps clear of the one before it, on the side away from
//   the screen's middle.
// - Road starts are projected from the map camera ("main") to the HUD
//   camera ("ui"); without both cameras HUD coordinates are map coordinates.
// - CallSos: one warning arrow per enemy whose road ends off screen, kept
//   while the enemy is active, alive and near its end.
// - Conceal(true) makes the indicators shown, and those shown later, neither
//   drawn nor hit by taps until Conceal(false); their countdowns and the
//   wave's call run on meanwhile. The warning arrows stay.
// - Once a battle's indicators have been shown, showing them again for a
//   wave of as many roads allocates nothing.
// Frame loop only.

#include "battle/flow/Direct.h"
#include "data/MovementType.h"
#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lw {

class GameObject;

// The enemies of a wave that enter by one road.
struct DirectData {
    MovementType movementType = MovementType::road;
    // The road's centre lane.
    std::vector<Vector3> centreLane;
    Direct::EnemyCounts enemies;
};

class DirectManager final : public Component {
public:
    static DirectManager* Instance();
    static bool IsAction();
    static bool IsOutScreen(Vector3 position);

    Handle<PolygonCollider2D> bound;
    ObjectHandle directParent;
    ObjectHandle directSource;
    ObjectHandle sosSource;
    float duration = 40;
    bool action = false;

    std::vector<Handle<Direct>> directObjs;
    std::vector<ObjectHandle> targetsSos;

    void CallDirect(std::span<const DirectData> directDatas, bool waveStart);
    void ClearDirect();
    void CallNextWave();
    Vector3 GetClosetPoint(Vector3 point) const;
    void CallSos(GameObject* target, Vector3 pos);

    // The HUD position of a map point (see the contract).
    Vector2 MapToHud(Vector3 world) const;
    void Conceal(bool concealed);
    bool concealed() const { return m_concealed; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<DirectManager>& f) {
        f.Field("bound", &DirectManager::bound)
            .Field("directParent", &DirectManager::directParent)
            .Field("directSource", &DirectManager::directSource)
            .Field("sosSource", &DirectManager::sosSource)
            .Field("duration", &DirectManager::duration);
    }

private:
    struct Placed {
        Direct* direct;
        Vector3 start;
    };

    uint32_t m_timeout = 0;
    bool m_concealed = false;
    // The bound's outline in the world, asked by every indicator every
    // frame: kept until the bound, its world transform, offset or points change.
    const std::vector<Vector2>& Outline(const PolygonCollider2D& polygon) const;
    mutable std::vector<Vector2> m_outline;
    mutable std::vector<Vector2> m_outlinePoints;
    mutable Handle<PolygonCollider2D> m_outlineOf;
    mutable uint64_t m_outlineTransform = 0;
    mutable Vector2 m_outlineOffset{};
    // CallDirect's groups, kept for the next wave (valid within the call).
    std::vector<Placed> m_topBottom;
    std::vector<Placed> m_side;
};

} // namespace lw
