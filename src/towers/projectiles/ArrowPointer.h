#pragma once
// The volley arrow: waits, then flies a ballistic arc (its ParabolMove) to
// a fixed point and hits the best target there (ArrowPointerBase), its +x
// turned along the arc on every step.

#include "shell/ParabolMove.h"
#include "towers/projectiles/ArrowPointerBase.h"

namespace lw {

class ArrowPointer final : public ArrowPointerBase {
public:
    Handle<ParabolMove> parabolMove;

    // Finds parabolMove on the same object when the template leaves it unset.
    void Awake() override;

    static void Reflect(Fields<ArrowPointer>& f) {
        ReflectBase(f);
        f.Field("parabolMove", &ArrowPointer::parabolMove);
    }

protected:
    void Fly(Vector3 point) override;
};

} // namespace lw
