#include "towers/TowerRingPlacement.h"

#include "platform/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lw {

Vector3 TowerRingPlacement::ChangePositionToUI(Vector3 world) {
    Vector2 screen;
    if (!ScreenOf(world, screen))
        return world;
    return ScreenToUI(screen);
}

bool TowerRingPlacement::ScreenOf(Vector3 world, Vector2& screen) {
    Camera* main = Camera::Find("main");
    if (!main || !Camera::Find("ui"))
        return false;
    screen = main->WorldToScreenPoint(world);
    return true;
}

Vector3 TowerRingPlacement::ScreenToUI(Vector2 screen) {
    Camera* ui = Camera::Find("ui");
    if (!ui)
        return {screen.x, screen.y, 0};
    Vector3 p = ui->ScreenToWorldPoint(screen);
    p.z = 0;
    return p;
}

namespace {

// How far past an edge a cleared button goes, so that touching edges do
// not count as clear by rounding alone.
constexpr float kTowerRingPlacementGap = 1;

bool TowerRingPlacementOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool TowerRingPlacementFits(std::span<const Rect> buttons, std::span<const Rect> covers, Vector2 screen,
                            Vector2 shift) {
    for (const Rect& b : buttons) {
        const Rect s{b.x + shift.x, b.y + shift.y, b.width, b.height};
        if (s.x < 0 || s.y < 0 || s.x + s.width > screen.x || s.y + s.height > screen.y)
            return false;
        for (const Rect& c : covers)
            if (TowerRingPlacementOverlap(s, c))
                return false;
    }
    return true;
}

// The shifts along one axis worth trying: none, each button just past each
// cover's two edges, and each button back inside the screen's two edges.
struct TowerRingPlacementSteps {
    std::array<float, 2 * TowerRingPlacement::kMaxRects*(TowerRingPlacement::kMaxRects + 1) + 1> values{};
    size_t count = 0;

    void Add(float v) { values[count++] = v; }
    void Sort() {
        std::sort(values.begin(), values.begin() + count, [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    }
};

void TowerRingPlacementCollect(std::span<const Rect> buttons, std::span<const Rect> covers, float screenSize,
                               bool alongX, TowerRingPlacementSteps& steps) {
    steps.Add(0);
    for (const Rect& b : buttons) {
        const float lo = alongX ? b.x : b.y;
        const float size = alongX ? b.width : b.height;
        for (const Rect& c : covers) {
            const float clo = alongX ? c.x : c.y;
            const float csize = alongX ? c.width : c.height;
            steps.Add(clo - (lo + size) - kTowerRingPlacementGap);
            steps.Add(clo + csize - lo + kTowerRingPlacementGap);
        }
        steps.Add(-lo);
        steps.Add(screenSize - (lo + size));
    }
    steps.Sort();
}

} // namespace

Vector2 TowerRingPlacement::Clearance(std::span<const Rect> buttons, std::span<const Rect> covers, Vector2 screen) {
    buttons = buttons.first(std::min(buttons.size(), kMaxRects));
    covers = covers.first(std::min(covers.size(), kMaxRects));
    if (TowerRingPlacementFits(buttons, covers, screen, {0, 0}))
        return {0, 0};
    TowerRingPlacementSteps xs;
    TowerRingPlacementSteps ys;
    TowerRingPlacementCollect(buttons, covers, screen.x, true, xs);
    TowerRingPlacementCollect(buttons, covers, screen.y, false, ys);
    Vector2 best{0, 0};
    float bestLength = INFINITY;
    // Both lists run from the shortest step out, so a pair can stop as soon
    // as one of its steps alone is no shorter than the best found.
    for (size_t i = 0; i < xs.count && std::fabs(xs.values[i]) < bestLength; ++i)
        for (size_t j = 0; j < ys.count; ++j) {
            const Vector2 shift{xs.values[i], ys.values[j]};
            const float length = std::sqrt(shift.x * shift.x + shift.y * shift.y);
            if (length >= bestLength)
                break;
            if (TowerRingPlacementFits(buttons, covers, screen, shift)) {
                best = shift;
                bestLength = length;
                break;
            }
        }
    return best;
}

} // namespace lw
