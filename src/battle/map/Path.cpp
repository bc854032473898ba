/*
 * Turns the waypoints of a road into parallel lanes and keeps the result. GetPath runs GetRoad
 * once; GetRoad collects the positions of the children that are not destroyed and has CreatePoint
 * shift them sideways, once per lane. Waypoints that move after the first GetPath no longer change
 * what it returns, while GetRoad reads them afresh.
 */
#include "battle/map/Path.h"

#include "platform/GameObject.h"

#include <cmath>

namespace lw {

namespace {
constexpr float kMinLaneStep = 0.2f;
constexpr float kMinDirection = 0.00001f;
} // namespace

const std::vector<Lane>& Path::GetPath() {
    if (!m_built) {
        listPoint = GetRoad();
        m_built = true;
    }
    return listPoint;
}

std::vector<Lane> Path::GetRoad() const {
    std::vector<Vector3> waypoints;
    waypoints.reserve(gameObject()->children().size());
    for (GameObject* child : gameObject()->children())
        if (!child->IsDestroyed())
            waypoints.push_back(child->transform().position());

    std::vector<Lane> lanes;
    // With countLand 5, h is 2 and the offsets are 0, ±radius/3 and ±2/3 radius. The clamp keeps a
    // negative h out of the size passed to reserve.
    int h = (countLand - 1) / 2;
    if (h < 0)
        h = 0;
    lanes.reserve(size_t(1 + 2 * h));
    lanes.push_back(CreatePoint(waypoints, 0, 0));
    for (int k = 1; k <= h; ++k) {
        float offset = radius * float(k) / float(h + 1);
        lanes.push_back(CreatePoint(waypoints, offset, 1));
        lanes.push_back(CreatePoint(waypoints, offset, -1));
    }
    return lanes;
}

Lane Path::CreatePoint(const std::vector<Vector3>& listFlag, float radius, float signal) {
    Lane lane;
    size_t n = listFlag.size();
    if (n < 3)
        return lane;
    lane.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Vector3 p = listFlag[i];
        // The two segments are summed unnormalised, so the longer one weighs more at a bend; the
        // first and last waypoints have only one.
        Vector2 d{};
        if (i + 1 < n)
            d += listFlag[i + 1].XY() - p.XY();
        if (i > 0)
            d += p.XY() - listFlag[i - 1].XY();
        float length = d.Magnitude();
        d = length > kMinDirection ? d / length : Vector2{};
        // (-d.y, d.x) is d turned 90 degrees left: heading +x with radius 0.5 and signal 1, y and
        // z both grow by 0.5.
        Vector3 point{p.x - signal * d.y * radius, p.y + signal * d.x * radius, p.z + signal * d.x * radius};
        // Only the last appended point counts: a road that loops back near
        // itself keeps its later points.
        if (!lane.empty() && Vector3::Distance(lane.back(), point) < kMinLaneStep)
            continue;
        lane.push_back(point);
    }
    return lane;
}

} // namespace lw
