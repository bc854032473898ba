#pragma once
// Clears its object's trail whenever the object is switched off, so that a
// pooled shot does not draw a streak from where it was last used.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/render/TrailRenderer.h"

namespace lw {

class TrailReset final : public Component {
public:
    Handle<TrailRenderer> trail;

    void Awake() override;
    void OnDisable() override;

    static void Reflect(Fields<TrailReset>&) {}
};

} // namespace lw
