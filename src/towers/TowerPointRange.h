#pragma once
// The range circle of a tower point: its art has radius 1 and it is scaled
// to the point's range, which it follows through onRangeChanged from its
// start.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class TowerPoint;

class TowerPointRange final : public Component {
public:
    Handle<TowerPoint> towerPoint;

    void SetRange(float range);
    void Active(bool value);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerPointRange>&) {}

private:
    bool m_subscribed = false;
};

} // namespace lw
