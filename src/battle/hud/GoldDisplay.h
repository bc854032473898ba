#pragma once
// The HUD's gold counter: the battle's gold in decimal, with the "Pop"
// animation at every change (from Start on).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace lw {

class GoldDisplay final : public Component {
public:
    Handle<Text> text;
    Handle<Animator> anim;

    void Show(int gold);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GoldDisplay>& f) {
        f.Field("text", &GoldDisplay::text).Field("anim", &GoldDisplay::anim);
    }
};

} // namespace lw
