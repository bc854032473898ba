/*
 * Forwards each hp change to the base bar, then sets the sprite fill from it.
 */
#include "enemies/Enemy_BloodBarTarget.h"

#include "enemies/Enemy_BloodBar.h"

namespace lw {

void Enemy_BloodBarTarget::OnHpChanged(float currentHp, float maxHp) {
    BloodBarTarget::OnHpChanged(currentHp, maxHp);
    Enemy_BloodBar::ShowFill(fill.Get(), currentHp, maxHp);
}

} // namespace lw
