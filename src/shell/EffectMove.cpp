/*
 * Flies an icon along a Bezier curve, then straight at its target. Move starts the coroutine and
 * sets m_flying. Arrival calls onEnd; being switched off in flight calls onCut instead, and either
 * way both callbacks are cleared.
 */
#include "shell/EffectMove.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "shell/Bezier.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lw {

void EffectMove::Move(Vector3 positionMediate, GameObject* end, float speed) {
    if (!end)
        return;
    m_flying = true;
    StartCoroutine(IEMove(positionMediate, ObjectHandle(end), speed));
}

void EffectMove::OnDisable() {
    if (!m_flying)
        return;
    m_flying = false;
    // Taken out and cleared before the call, so callbacks set from within it survive.
    std::function<void()> cut = std::move(onCut);
    onCut = nullptr;
    onEnd = nullptr;
    if (cut)
        cut();
}

Routine EffectMove::IEMove(Vector3 positionMediate, ObjectHandle end, float speed) {
    Graphic* graphic = gameObject()->GetComponent<Graphic>();
    Vector3 goal = end.Get()->transform().position();
    std::vector<Vector3> points =
        Bezier::GetBezier({transform().position(), positionMediate, goal}, speed * Time::unscaledDeltaTime());
    // Opacity starts at 0.5 and gains 1 over the whole curve, so it is full about halfway.
    float alpha = 0.5f;
    float rise = points.empty() ? 0.f : 1.f / float(points.size());
    for (const Vector3& p : points) {
        if (graphic)
            graphic->color = {1, 1, 1, std::min(alpha, 1.f)};
        alpha += rise;
        transform().SetPosition(p);
        co_await WaitNextFrame{};
    }
    while (true) {
        // Follows a moving target; once it is gone, the last known position stays the goal.
        if (GameObject* target = end.Get())
            goal = target->transform().position();
        Vector3 here = transform().position();
        Vector3 d = goal - here;
        float dist2 = d.x * d.x + d.y * d.y + d.z * d.z;
        if (dist2 < 1e-10f) {
            // Must precede SetActive(false), or OnDisable would take the arrival for a cut flight.
            m_flying = false;
            std::function<void()> arrived = std::move(onEnd);
            onEnd = nullptr;
            onCut = nullptr;
            if (arrived)
                arrived();
            gameObject()->SetActive(false);
            co_return;
        }
        float step = speed * 5 * Time::unscaledDeltaTime();
        float dist = std::sqrt(dist2);
        // Speed 2 and a frame of 0.02 s give a step of 0.2; a shorter distance lands exactly on
        // the goal, which the next pass detects.
        transform().SetPosition(dist <= step ? goal : here + d * (step / dist));
        co_await WaitNextFrame{};
    }
}

} // namespace lw
