#pragma once
// Follows a target's ground point every frame after movement: the target's
// x and its depth (z) rather than its drawn height, plus `offset`; the
// rotation is kept at none.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Shadow final : public Component {
public:
    ObjectHandle target;
    Vector3 offset{};

    void LateUpdate() override;

    static void Reflect(Fields<Shadow>& f) { f.Field("target", &Shadow::target).Field("offset", &Shadow::offset); }
};

} // namespace lw
