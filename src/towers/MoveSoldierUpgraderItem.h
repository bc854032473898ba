#pragma once
// The upgrade ring's soldier-move button: a drag source whose marker is the
// battle's rally flag ("ControlFlagSoldier"), bound to the squad of the
// point the ring is open on, dragged in the map camera's world.
//
// Contract
// - CreateObject gives the flag only while the ring is open on a point whose
//   soldier manager has soldiers; none otherwise (the drag ends at once).
// Frame loop only.

#include "battle/ObjectItem.h"

namespace lw {

class MoveSoldierUpgraderItem final : public ObjectItem {
public:
    GameObject* CreateObject() override;
    Camera* GetCameraControl() override;

    static void Reflect(Fields<MoveSoldierUpgraderItem>& f) { ReflectBase(f); }

private:
    ObjectHandle m_flag;
};

} // namespace lw
