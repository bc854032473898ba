#pragma once
// A unit's reference points: its centre (where hits, pop-ups and most
// effects are placed), its head (stun and shield effects) and the visual
// part that turns to face left or right.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Body : public Component {
public:
    ObjectHandle center;
    ObjectHandle head;
    ObjectHandle body;

    // `center` becomes the unit's own object when the template leaves it unset.
    void Awake() override;

    // Faces the point: no turn when its x is strictly greater than the x of
    // `body`, else the half turn about the vertical axis (faces left; equal
    // x faces left). Nothing without `body`.
    void RotateTo(Vector3 point);

    // World positions of the centre and head; the unit's own position for an unset one.
    Vector3 centerPosition();
    Vector3 headPosition();

    static void Reflect(Fields<Body>& f) {
        f.Field("center", &Body::center).Field("head", &Body::head).Field("body", &Body::body);
    }
};

} // namespace lw
