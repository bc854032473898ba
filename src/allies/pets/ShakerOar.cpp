/*
 * Works out an oar's whole lap in advance and then steps through the stored points, so a frame
 * needs no trigonometry.
 */
#include "allies/pets/ShakerOar.h"

#include "platform/GameObject.h"

#include <cmath>
#include <numbers>

namespace lw {

void ShakerOar::Setup(Vector3 root, float range, float start) {
    points.clear();
    for (int a = 0; a < 360; a += 2) {
        // `start` is a fraction of a full turn: 0.25 with a = 90 gives 180 degrees, the leftmost
        // point of the lap.
        float angle = (start * 360 + float(a)) * std::numbers::pi_v<float> / 180;
        float dx = std::cos(angle) * range;
        float dy = 0.7f * std::sin(angle) * range;
        points.push_back({root.x + dx, root.y + dy, root.z + dy});
    }
    StopCoroutine(m_run);
    m_run = StartCoroutine(IERun());
}

Routine ShakerOar::IERun() {
    size_t index = 0;
    // The emptiness check also protects the modulo by the list's size.
    while (!points.empty()) {
        Vector3 next = points[index];
        transform().SetFlipY(transform().position().x < next.x);
        transform().SetPosition(next);
        index = (index + 1) % points.size();
        co_await WaitNextFrame{};
    }
}

} // namespace lw
