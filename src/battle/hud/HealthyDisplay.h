#pragma once
// The HUD's lives counter: the lives left in decimal, the "Pop" animation at
// every change, and the sound "healthy_broken" when a life is lost (not
// when one is won back).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace lw {

class HealthyDisplay final : public Component {
public:
    Handle<Text> text;
    Handle<Animator> anim;
    int healthy = 0;

    void OnHealthyChanged(int value);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<HealthyDisplay>& f) {
        f.Field("text", &HealthyDisplay::text).Field("anim", &HealthyDisplay::anim);
    }
};

} // namespace lw
