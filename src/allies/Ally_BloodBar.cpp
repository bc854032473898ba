/*
 * Keeps the bar in step with the health: Start subscribes to hp changes, and OnHpChanged scales
 * the fill and decides whether the bar shows.
 */
#include "allies/Ally_BloodBar.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void Ally_BloodBar::Start() {
    Base_Healthy* h = gameObject()->GetComponentInParent<Base_Healthy>(true);
    if (!h)
        return;
    Handle<Ally_BloodBar> self(this);
    h->onHpChanged.Add([self](float current, float maxHp) {
        if (Ally_BloodBar* b = self.Get())
            b->OnHpChanged(current, maxHp);
    });
    // The signal reports only later changes, so the first state is drawn by hand.
    OnHpChanged(h->currentHp(), h->maxHp());
}

void Ally_BloodBar::Show(bool visible) {
    for (GameObject* child : gameObject()->children())
        child->SetActive(visible);
}

void Ally_BloodBar::OnHpChanged(float currentHp, float maxHp) {
    // 30 hp of 120 gives 0.25; a maximum of 0 gives 0, which hides the bar.
    float r = maxHp > 0 ? std::clamp(currentHp / maxHp, 0.0f, 1.0f) : 0.0f;
    if (GameObject* f = fill.Get()) {
        Transform& t = f->transform();
        t.SetLocalScale({r, t.localScale().y, t.localScale().z});
    }
    Show(r > 0 && (showAlways || r < 1));
}

} // namespace lw
