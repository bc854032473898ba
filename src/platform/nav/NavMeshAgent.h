#pragma once
// Walks its object across the walkable area in use (NavMesh.h) to a
// destination, around the holes, at `speed` world units per second of game
// (scaled) time. After each move the object's z is set to its y, the
// battle's depth rule.
//
// - SetDestination finds the whole path at once (pathPending is always
//   false) and returns false when the destination is not walkable or cannot
//   be reached; the agent then stays where it is, without a path, and the
//   arrival report, if given, is called with false in its next update.
// - The agent heads for one corner of the path at a time (steeringTarget);
//   onNextPoint is raised with each corner as it turns towards it, the first
//   one included, and onStartNavigating once at the first update of each new
//   path, before it moves.
// - It arrives when the path left is no longer than stoppingDistance: the
//   path is dropped, hasArrived reads true and the arrival report is called
//   with true.
// - Stop, Warp, disabling the agent and a new destination drop the current
//   path and its pending report without calling it.
// - speedFunction, when set, is read every update instead of `speed`
//   (negative reads as 0), so that slows and stuns act during a move.
// Callbacks run inside the agent's update and may give it a new destination.
// Once a path is set, updates allocate nothing.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>
#include <vector>

namespace lw {

class NavMeshAgent final : public Component {
public:
    float speed = 2;
    float stoppingDistance = 0;

    std::function<float()> speedFunction;
    std::function<void(Vector2)> onNextPoint;
    std::function<void()> onStartNavigating;

    using ArrivalReport = std::function<void(bool arrived)>;
    bool SetDestination(Vector2 point, ArrivalReport report = {});
    void Stop();
    // Puts the object at `point` at once (z = y) with no path; true when the
    // point is walkable.
    bool Warp(Vector2 point);

    bool hasPath() const { return m_hasPath; }
    bool pathPending() const { return false; }
    // True from Stop until the next destination.
    bool isStopped() const { return m_stopped; }
    // True from the arrival until the next destination, Stop or Warp.
    bool hasArrived() const { return m_arrived; }
    // The corner it heads for; its own position without a path.
    Vector2 steeringTarget() const;
    Vector2 destination() const { return m_destination; }
    // Along the path; 0 without one.
    float remainingDistance() const;
    // Units per second it moves at now (zero when still).
    Vector2 velocity() const { return m_velocity; }
    float currentSpeed() const { return m_velocity.Magnitude(); }
    // The path's corners: where it stood when the path was found, then each
    // corner up to the destination. Empty without a path.
    const std::vector<Vector2>& corners() const { return m_corners; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(Fields<NavMeshAgent>& f) {
        f.Field("speed", &NavMeshAgent::speed).Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    }

private:
    void DropPath();
    void Arrive();
    void PlaceAt(Vector2 p);

    std::vector<Vector2> m_corners;
    // m_after[i]: the path's length from corner i to the destination.
    std::vector<float> m_after;
    size_t m_next = 0;
    Vector2 m_destination{};
    Vector2 m_velocity{};
    ArrivalReport m_report;
    // Bumped by every change of path, so that an update notices a callback's.
    uint32_t m_pathSerial = 0;
    bool m_hasPath = false;
    bool m_started = false;
    bool m_refused = false;
    bool m_stopped = false;
    bool m_arrived = false;
};

} // namespace lw
