/*
 * Mirrors each hp change onto a fill object's x scale, after the base bar has handled the same
 * values.
 */
#include "enemies/Enemy_BloodBar.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void Enemy_BloodBar::OnHpChanged(float currentHp, float maxHp) {
    BloodBar::OnHpChanged(currentHp, maxHp);
    ShowFill(fill.Get(), currentHp, maxHp);
}

void Enemy_BloodBar::ShowFill(GameObject* f, float currentHp, float maxHp) {
    if (!f)
        return;
    Transform& t = f->transform();
    // 30 of 120 hp gives 0.25; y and z keep their current scale, and the maximum is tested before
    // dividing by it.
    t.SetLocalScale({maxHp > 0 ? std::clamp(currentHp / maxHp, 0.f, 1.f) : 0.f, t.localScale().y, t.localScale().z});
}

} // namespace lw
