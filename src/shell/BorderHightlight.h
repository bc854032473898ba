#pragma once
// Two highlights running round a border: each target starts on the corner
// `startIndex` of `points` (the corners are the children of `points`, in
// order, as local positions) and moves towards the next corner by at most
// `speed` × 100 local units per second of game time, turning at each corner
// and going round for ever (500 units a second at the default speed). Each
// time the object is switched on both start afresh; switching it off ends
// them. A border without corners moves nothing, and a start index outside
// the corners counts round them.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class BorderHightlight final : public Component {
public:
    struct Target {
        ObjectHandle target;
        int startIndex = 0;
    };

    ObjectHandle points;
    Target target1;
    Target target2;
    float speed = 5;

    void OnEnable() override;

    static void Reflect(Fields<BorderHightlight>& f);

private:
    Routine IEHighlight(Target t);
};

// In templates a target is {"target": "<path>", "startIndex": 2}.
template <> struct FieldCodec<BorderHightlight::Target> {
    static bool Read(const nlohmann::json& j, BorderHightlight::Target& out, const RefMap& refs);
    static void Copy(BorderHightlight::Target& d, const BorderHightlight::Target& s, const RefMap& refs) {
        FieldCodec<ObjectHandle>::Copy(d.target, s.target, refs);
        d.startIndex = s.startIndex;
    }
};

} // namespace lw
