/*
 * Moves an object along a path found whole in SetDestination, spending each update's distance
 * corner by corner. Every change of path goes through DropPath, which bumps m_pathSerial; Update
 * compares that number after the callbacks it makes along the way and returns at once when one of
 * them has replaced the path. A refused destination is only noted, then reported by the next
 * Update, so reports run from Update alone.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/nav/NavMesh.h"

#include <algorithm>

namespace lw {
namespace {

// Float steps along a path leave crumbs; closer than this is there.
constexpr float kThere = 1e-5f;

} // namespace

void NavMeshAgent::Awake() {
    m_corners.reserve(16);
    m_after.reserve(16);
}

void NavMeshAgent::OnDisable() {
    DropPath();
}

void NavMeshAgent::DropPath() {
    m_corners.clear();
    m_after.clear();
    m_next = 0;
    m_hasPath = false;
    m_started = false;
    m_refused = false;
    m_report = nullptr;
    m_velocity = {};
    ++m_pathSerial;
}

bool NavMeshAgent::SetDestination(Vector2 point, ArrivalReport report) {
    DropPath();
    m_stopped = false;
    m_arrived = false;
    m_destination = point;
    if (!isActiveAndEnabled()) {
        LW_LOG_WARN("a disabled navigation agent cannot take a destination (" + gameObject()->Path() + ")");
        return false;
    }
    if (!NavMesh::CalculatePath(transform().position().XY(), point, m_corners)) {
        m_refused = true;
        m_report = std::move(report);
        return false;
    }
    size_t n = m_corners.size();
    m_after.assign(n, 0.0f);
    // Summed backwards from the destination: legs of 3 and then 4 give m_after = {7, 4, 0}.
    for (size_t i = n - 1; i > 0; --i)
        m_after[i - 1] = m_after[i] + Vector2::Distance(m_corners[i - 1], m_corners[i]);
    // Corner 0 is where the agent already stands.
    m_next = 1;
    m_hasPath = true;
    m_started = true;
    m_report = std::move(report);
    return true;
}

void NavMeshAgent::Stop() {
    DropPath();
    m_stopped = true;
    m_arrived = false;
}

bool NavMeshAgent::Warp(Vector2 point) {
    DropPath();
    m_arrived = false;
    PlaceAt(point);
    return NavMesh::IsWalkable(point);
}

Vector2 NavMeshAgent::steeringTarget() const {
    return m_hasPath ? m_corners[m_next] : transform().position().XY();
}

float NavMeshAgent::remainingDistance() const {
    if (!m_hasPath)
        return 0;
    return Vector2::Distance(transform().position().XY(), m_corners[m_next]) + m_after[m_next];
}

void NavMeshAgent::PlaceAt(Vector2 p) {
    transform().SetPosition({p.x, p.y, p.y});
}

void NavMeshAgent::Arrive() {
    // Taken out first, because DropPath clears m_report. The report runs last, so a destination it
    // sets is not wiped by the drop or marked as arrived.
    ArrivalReport report = std::move(m_report);
    DropPath();
    m_arrived = true;
    if (report)
        report(true);
}

void NavMeshAgent::Update() {
    if (m_refused) {
        ArrivalReport report = std::move(m_report);
        DropPath();
        if (report)
            report(false);
        return;
    }
    if (!m_hasPath)
        return;
    uint32_t serial = m_pathSerial;
    if (m_started) {
        m_started = false;
        if (onStartNavigating) {
            onStartNavigating();
            if (serial != m_pathSerial)
                return;
        }
        if (onNextPoint) {
            onNextPoint(m_corners[m_next]);
            if (serial != m_pathSerial)
                return;
        }
    }
    float pace = std::max(0.0f, speedFunction ? speedFunction() : speed);
    if (serial != m_pathSerial)
        return;
    float step = pace * Time::deltaTime();
    Vector2 pos = transform().position().XY();
    for (;;) {
        Vector2 target = m_corners[m_next];
        float toTarget = Vector2::Distance(pos, target);
        // What may still be walked: 3 to the corner plus 4 beyond it, less a stoppingDistance of
        // 2, leaves 5. The stop can thus fall before the last corner.
        float room = toTarget + m_after[m_next] - std::max(0.0f, stoppingDistance);
        if (room <= kThere) {
            PlaceAt(pos);
            Arrive();
            return;
        }
        float move = std::min(step, room);
        if (move < toTarget) {
            pos += (target - pos) * (move / toTarget);
            if (room - move <= kThere) {
                PlaceAt(pos);
                Arrive();
                return;
            }
            break;
        }
        pos = target;
        // The rest of the step goes on round the corner: a step of 5 with 3 to the corner leaves 2
        // for the next leg.
        step -= toTarget;
        if (m_next + 1 >= m_corners.size()) {
            PlaceAt(pos);
            Arrive();
            return;
        }
        ++m_next;
        if (onNextPoint) {
            // Placed before the callback, so that it sees the corner just reached and a path it
            // asks for starts there.
            PlaceAt(pos);
            onNextPoint(m_corners[m_next]);
            if (serial != m_pathSerial)
                return;
        }
    }
    PlaceAt(pos);
    m_velocity = (m_corners[m_next] - pos).Normalized() * pace;
}

} // namespace lw
