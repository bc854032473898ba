/*
 * Binds a bar to one target's hp at a time: SetTarget drops the old subscription, makes the new
 * one and pushes the current hp through OnHpChanged, the same path later reports take.
 */
#include "battle/hud/BloodBarTarget.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace lw {

void BloodBarTarget::Unsubscribe() {
    if (Base_Healthy* h = m_healthy.Get())
        h->onHpChanged.Remove(m_subscription);
    // The id only has meaning with the component that issued it, so both are reset together.
    m_healthy = nullptr;
    m_subscription = 0;
}

void BloodBarTarget::SetTarget(GameObject* newTarget) {
    if (newTarget && newTarget->IsDestroyed())
        newTarget = nullptr;
    gameObject()->SetActive(newTarget != nullptr);
    Unsubscribe();
    target = ObjectHandle(newTarget);
    if (!newTarget)
        return;
    Base_Healthy* h = newTarget->GetComponent<Base_Healthy>();
    if (!h)
        return;
    Handle<BloodBarTarget> self(this);
    m_healthy = Handle<Base_Healthy>(h);
    m_subscription = h->onHpChanged.Add([self](float currentHp, float maxHp) {
        if (BloodBarTarget* bar = self.Get())
            bar->OnHpChanged(currentHp, maxHp);
    });
    // Without this first push the bar would keep its previous fill until the next hp report; a
    // target at 0 hp hides it again.
    OnHpChanged(h->currentHp(), h->maxHp());
}

void BloodBarTarget::OnHpChanged(float currentHp, float maxHp) {
    gameObject()->SetActive(currentHp > 0);
    if (Image* image = bloodBar.Get())
        image->fillAmount = maxHp > 0 ? currentHp / maxHp : 0.f;
}

void BloodBarTarget::OnDestroy() {
    Unsubscribe();
}

} // namespace lw
