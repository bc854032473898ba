#pragma once
// A tap that hurts: when the player taps the object, its own damage
// interface (when it has one) takes a hit of `damage` from this component,
// a new record without a critical hit. Which tappable objects carry it is
// the templates' choice.

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Templates.h"

namespace lw {

class Click_Hit final : public Component, public IPointerClickHandler {
public:
    float damage = 0;

    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(Fields<Click_Hit>& f) { f.Field("damage", &Click_Hit::damage); }
};

} // namespace lw
