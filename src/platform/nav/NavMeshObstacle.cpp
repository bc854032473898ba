/*
 * Keeps the list of enabled obstacles and a version number that maps compare with the one they
 * were built for. Each obstacle stores its outline in world space when enabled or refreshed, and
 * the version moves on after that, so a rebuild reads the new shape.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

struct NavMeshObstacleRegistry {
    std::vector<NavMeshObstacle*> enabled;
    uint64_t version = 0;
};

NavMeshObstacleRegistry& NavMeshObstacleReg() {
    static NavMeshObstacleRegistry r;
    return r;
}

} // namespace

const std::vector<NavMeshObstacle*>& NavMeshObstacle::Enabled() {
    return NavMeshObstacleReg().enabled;
}

uint64_t NavMeshObstacle::version() {
    return NavMeshObstacleReg().version;
}

void NavMeshObstacle::Capture() {
    m_world.clear();
    if (!points.empty()) {
        for (Vector2 p : points)
            m_world.push_back(transform().TransformPoint({p.x, p.y, 0}).XY());
        return;
    }
    Collider2D* collider = gameObject()->GetComponent<Collider2D>();
    if (!collider)
        return;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) {
        Vector2 c = circle->WorldCenter();
        float r = circle->WorldRadius();
        for (int i = 0; i < 16; ++i) {
            // Sixteen steps of pi/8 make a full turn; i = 4 gives pi/2, the point c + (0, r). The
            // corners lie on the circle, so the sides between them run slightly inside it.
            float a = float(i) * kPi / 8;
            m_world.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
        }
        return;
    }
    collider->WorldPolygon(m_world);
}

void NavMeshObstacle::Refresh() {
    if (!isActiveAndEnabled())
        return;
    Capture();
    ++NavMeshObstacleReg().version;
}

void NavMeshObstacle::OnEnable() {
    Capture();
    NavMeshObstacleReg().enabled.push_back(this);
    ++NavMeshObstacleReg().version;
}

void NavMeshObstacle::OnDisable() {
    std::erase(NavMeshObstacleReg().enabled, this);
    m_world.clear();
    ++NavMeshObstacleReg().version;
}

} // namespace lw
