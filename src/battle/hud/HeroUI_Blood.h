#pragma once
// The hp bar of a hero slot: follows the slot's current hero's hp. The fill
// is hp / max; `sos` shows below 15 % (above 0); the bar hides at 0.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

namespace lw {

class Base_Healthy;

class HeroUI_Blood : public Component {
public:
    Handle<Image> bloodBar;
    ObjectHandle sos;
    Handle<Base_Healthy> hero;

    // Follows the hero of the slot above (unhooks the previous one).
    void Init();
    void OnHpChanged(float current, float maxHp);

    static void Reflect(Fields<HeroUI_Blood>& f) {
        f.Field("bloodBar", &HeroUI_Blood::bloodBar).Field("sos", &HeroUI_Blood::sos);
    }

private:
    Signal<float, float>::Id m_subscription = 0;
};

} // namespace lw
