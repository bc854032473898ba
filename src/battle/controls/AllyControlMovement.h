#pragma once
// The move marker of allies and heroes with a line from the unit to the
// marker and a pooled effect where the unit is sent.
//
// Contract
// - SetTarget also connects `line` (when set) from the unit's position to
//   the marker's, both read every frame.
// - SetDestination: the base step, then a pooled copy of effectMove (when
//   set) at the destination.
// Frame loop only.

#include "battle/controls/ObjectControlMovement.h"
#include "shell/Line.h"

namespace lw {

class AllyControlMovement : public ObjectControlMovement {
public:
    Handle<Line> line;
    ObjectHandle effectMove;

    void SetDestination(Vector3 position) override;
    void SetTarget(GameObject* target, IMovement* movement, IMovement::MoveCallback callBack) override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("line", &T::line).Field("effectMove", &T::effectMove);
    }
    static void Reflect(Fields<AllyControlMovement>& f) { ReflectBase(f); }
};

} // namespace lw
