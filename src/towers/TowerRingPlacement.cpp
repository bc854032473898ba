#include "towers/TowerRingPlacement.h"

#include "platform/Camera.h"

namespace lw {

Vector3 TowerRingPlacement::ChangePositionToUI(Vector3 world) {
    Camera* main = Camera::Find("main");
    Camera* ui = Camera::Find("ui");
    if (!main || !ui)
        return world;
    Vector3 p = ui->ScreenToWorldPoint(main->WorldToScreenPoint(world));
    p.z = 0;
    return p;
}

} // namespace lw
