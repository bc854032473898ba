/*
 * Holds a pooled arrow at the border while its condition lasts, then switches it off and reports
 * back once.
 */
#include "battle/flow/DirectSos.h"

#include "battle/flow/DirectManager.h"
#include "platform/GameObject.h"
#include "shell/Quaternion2D.h"

namespace lw {

void DirectSos::Setup(Vector2 target, std::function<bool()> keep, std::function<void()> destroyed) {
    point = target;
    condition = std::move(keep);
    onDestroyed = std::move(destroyed);
    Place();
}

void DirectSos::LateUpdate() {
    Place();
}

void DirectSos::Place() {
    if (!condition || !condition()) {
        condition = nullptr;
        // The callback is moved to a local and the member cleared before it runs, so it cannot run
        // twice, and a Setup made from inside it is not overwritten.
        std::function<void()> done = std::move(onDestroyed);
        onDestroyed = nullptr;
        gameObject()->SetActive(false);
        if (done)
            done();
        return;
    }
    Vector3 pos = transform().position();
    Vector3 onBound = {point.x, point.y, 0};
    if (DirectManager* manager = DirectManager::Instance())
        onBound = manager->GetClosetPoint({point.x, point.y, 0});
    onBound.z = pos.z;
    transform().SetPosition(onBound);
    if (GameObject* arrow = directionObj.Get()) {
        // Without a manager onBound equals point, so the length is 0 and the arrow stays hidden.
        Vector2 to = point - onBound.XY();
        arrow->transform().SetAngleZ(Quaternion2D::FromToRotation({0, 1}, to));
        arrow->SetActive(to.Magnitude() > 0.5f);
    }
}

} // namespace lw
