#pragma once
// A drop on the object's ParabolMove followed by ever smaller hops: each
// further hop goes on by a fifth of the previous hop's vector. With
// timesCount further hops, onComplete runs after landing timesCount + 1 times.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <functional>

namespace lw {

class ObjectBouncing final : public Component {
public:
    Handle<ParabolMove> parabolMove;

    // The point's z is taken equal to its y.
    void Drop(Vector3 position, int timesCount, std::function<void()> onComplete = {});

    void Awake() override;

    static void Reflect(Fields<ObjectBouncing>&) {}
};

} // namespace lw
