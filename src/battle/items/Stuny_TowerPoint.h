#pragma once
// The platform of the platform item: when its health is knocked down, the
// tower point it carries is cleared (its towers destroyed, the point free)
// and an upgrade ring open on that point closes.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Stuny_TowerPoint final : public Component {
public:
    Handle<Base_Healthy> base_Healthy;
    // The child that carries the platform's tower point.
    ObjectHandle towerPoint;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Stuny_TowerPoint>& f) { f.Field("towerPoint", &Stuny_TowerPoint::towerPoint); }

private:
    void OnKnockedDown();
};

} // namespace lw
