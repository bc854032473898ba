#pragma once
// The bomber's smoke: `smokeObj` shown at every spawn and hidden at every
// despawn.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Bamber_Smoke : public Component, public IObjectInit, public IObjectDestroy {
public:
    ObjectHandle smokeObj;

    void Init() override;
    void OnDestroyObject() override;

    static void Reflect(Fields<Bamber_Smoke>& f) { f.Field("smokeObj", &Bamber_Smoke::smokeObj); }
};

} // namespace lw
