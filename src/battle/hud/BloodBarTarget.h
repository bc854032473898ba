#pragma once
// The hp bar of a unit held by another object (a chicken form, a web): it
// follows the hp of `target` while one is set.
//
// SetTarget(t) shows the bar's object exactly when t is a live object,
// unsubscribes from the previous target's Base_Healthy, subscribes to t's,
// and shows t's hp at once; null forgets the target. OnHpChanged shows the
// bar while hp > 0, filled hp / max (empty when the maximum is 0 or below).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

namespace lw {

class Base_Healthy;

class BloodBarTarget : public Component {
public:
    Handle<Image> bloodBar;
    ObjectHandle target;

    void SetTarget(GameObject* target);
    virtual void OnHpChanged(float currentHp, float maxHp);

    void OnDestroy() override;

    static void Reflect(Fields<BloodBarTarget>& f) { f.Field("bloodBar", &BloodBarTarget::bloodBar); }

private:
    void Unsubscribe();

    Handle<Base_Healthy> m_healthy;
    Signal<float, float>::Id m_subscription = 0;
};

} // namespace lw
