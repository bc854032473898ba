/*
 * Scales its object to the range of the tower point above it, reading the range once in Start and
 * then following the point's event.
 */
#include "towers/TowerPointRange.h"

#include "platform/GameObject.h"
#include "towers/TowerPoint.h"

namespace lw {

void TowerPointRange::Awake() {
    // The search begins at the parent, so a TowerPoint on this same object is passed over.
    GameObject* parent = gameObject()->parent();
    towerPoint = Handle<TowerPoint>(parent ? parent->GetComponentInParent<TowerPoint>(true) : nullptr);
}

void TowerPointRange::Start() {
    TowerPoint* p = towerPoint.Get();
    if (!p || m_subscribed)
        return;
    m_subscribed = true;
    p->onRangeChanged.Add<&TowerPointRange::SetRange>(this);
    SetRange(p->range());
}

void TowerPointRange::SetRange(float range) {
    transform().SetLocalScale({range, range, range});
}

void TowerPointRange::Active(bool value) {
    gameObject()->SetActive(value);
}

} // namespace lw
