/*
 * Follows the hp signal of a unit looked up at Awake and turns each report into the bar's
 * visibility and fill.
 */
#include "battle/hud/BloodBar.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace lw {

namespace {
float Fill(float currentHp, float maxHp) {
    return maxHp > 0 ? currentHp / maxHp : 0.f;
}
} // namespace

void BloodBar::Awake() {
    gameObject()->SetActive(false);
    if (Base_Healthy* h = gameObject()->GetComponentInParent<Base_Healthy>(true)) {
        // Nothing here removes this subscription, so the callback holds a handle: a report after
        // the bar's destruction then does nothing.
        Handle<BloodBar> self(this);
        h->onHpChanged.Add([self](float currentHp, float maxHp) {
            if (BloodBar* bar = self.Get())
                bar->OnHpChanged(currentHp, maxHp);
        });
    }
}

void BloodBar::OnHpChanged(float currentHp, float maxHp) {
    gameObject()->SetActive(currentHp > 0 && (currentHp < maxHp || showAlways));
    if (Image* image = bloodBar.Get())
        image->fillAmount = Fill(currentHp, maxHp);
}

} // namespace lw
