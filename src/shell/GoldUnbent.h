#pragma once
// Scatters pooled coins whenever its object is switched on: `count` copies
// of `source` from the pool at this object's position, each scaled by a
// random 0.5-1, dropped with 3 further hops to a random point within `range`
// (z = y), and switched off 2 s after the hops end (back to its pool). Then
// this object switches itself off. The draws are cosmetic: per coin scale,
// angle, distance.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class GoldUnbent final : public Component {
public:
    ObjectHandle source;
    int count = 5;
    float range = 1;

    void Action();

    void OnEnable() override { Action(); }

    static void Reflect(Fields<GoldUnbent>& f) {
        f.Field("source", &GoldUnbent::source).Field("count", &GoldUnbent::count).Field("range", &GoldUnbent::range);
    }
};

} // namespace lw
