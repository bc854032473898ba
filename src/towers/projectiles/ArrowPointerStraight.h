#pragma once
// The rain arrow: waits, then flies straight (its PointerMove) to a fixed
// point, turned toward it once, and hits the best target there
// (ArrowPointerBase).

#include "shell/PointerMove.h"
#include "towers/projectiles/ArrowPointerBase.h"

namespace lw {

class ArrowPointerStraight final : public ArrowPointerBase {
public:
    Handle<PointerMove> pointerMove;

    // Finds pointerMove on the same object when the template leaves it unset.
    void Awake() override;

    static void Reflect(Fields<ArrowPointerStraight>& f) {
        ReflectBase(f);
        f.Field("pointerMove", &ArrowPointerStraight::pointerMove);
    }

protected:
    void Fly(Vector3 point) override;
};

} // namespace lw
