#include "battle/hud/HeroUI_Blood.h"

#include "battle/core/Base_Healthy.h"
#include "battle/hud/HeroUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace lw {

void HeroUI_Blood::Init() {
    if (Base_Healthy* old = hero.Get())
        old->onHpChanged.Remove(m_subscription);
    m_subscription = 0;
    hero = nullptr;
    HeroUI* slot = gameObject()->GetComponentInParent<HeroUI>(true);
    GameObject* h = slot ? slot->hero.Get() : nullptr;
    Base_Healthy* health = h ? h->GetComponent<Base_Healthy>() : nullptr;
    if (!health)
        return;
    Handle<HeroUI_Blood> self(this);
    m_subscription = health->onHpChanged.Add([self](float current, float maxHp) {
        if (HeroUI_Blood* b = self.Get())
            b->OnHpChanged(current, maxHp);
    });
    hero = Handle<Base_Healthy>(health);
    OnHpChanged(health->currentHp(), health->maxHp());
}

void HeroUI_Blood::OnHpChanged(float current, float maxHp) {
    float r = maxHp > 0 ? current / maxHp : 0;
    if (Image* bar = bloodBar.Get())
        bar->fillAmount = r < 0 ? 0 : (r > 1 ? 1 : r);
    if (GameObject* s = sos.Get())
        s->SetActive(r > 0 && r < 0.15f);
    // The whole bar, frame and all, goes while the hero is down; the
    // subscription stays, so the next hp event (the revival) brings it back.
    gameObject()->SetActive(r > 0);
}

} // namespace lw
