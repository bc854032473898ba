/*
 * Counts the towers of its point that have finished either branch and shows the result through two
 * marker objects. Awake finds the point, Start subscribes to it once, and every report recounts
 * from zero.
 */
#include "towers/TowerPointMaxLevelDisplay.h"

#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"

namespace lw {

void TowerPointMaxLevelDisplay::Awake() {
    towerPoint = Handle<TowerPoint>(gameObject()->GetComponentInParent<TowerPoint>(true));
}

void TowerPointMaxLevelDisplay::Start() {
    TowerPoint* p = towerPoint.Get();
    if (!p || m_subscribed)
        return;
    m_subscribed = true;
    p->onRangeChanged.Add<&TowerPointMaxLevelDisplay::OnRangeChanged>(this);
}

void TowerPointMaxLevelDisplay::OnRangeChanged(float) {
    const TowerPoint* p = towerPoint.Get();
    int count = 0;
    // A tower adds at most one, even when both tests hold, since || joins them first.
    for (int i = 0; p && i < p->countTowers(); ++i)
        if (const Tower* t = p->GetTower(i))
            count += t->IsMaxBranch(1) || t->IsMaxBranch(2);
    Setup(count);
}

void TowerPointMaxLevelDisplay::Setup(int count) {
    if (GameObject* o = maxObj1.Get())
        o->SetActive(count > 0);
    if (GameObject* o = maxObj2.Get())
        o->SetActive(count > 1);
}

} // namespace lw
