#pragma once
// Markers above a tower point for its towers at the last node of a branch:
// maxObj1 shows with one such tower, maxObj2 with two. They refresh each
// time the point reports its range (builds, upgrades, clearing, and the
// range circle shown or hidden), from the display's start on.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class TowerPoint;

class TowerPointMaxLevelDisplay final : public Component {
public:
    ObjectHandle maxObj1;
    ObjectHandle maxObj2;
    Handle<TowerPoint> towerPoint;

    void Setup(int count);
    void OnRangeChanged(float range);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerPointMaxLevelDisplay>& f) {
        f.Field("maxObj1", &TowerPointMaxLevelDisplay::maxObj1).Field("maxObj2", &TowerPointMaxLevelDisplay::maxObj2);
    }

private:
    bool m_subscribed = false;
};

} // namespace lw
