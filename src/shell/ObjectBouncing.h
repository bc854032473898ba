#pragma once
// A drop on the object's ParabolMove followed by ever smaller hops: each
// further hop goes on by a fifth of the previous hop's vector. With
// timesCount further hops, onComplete runs after landing timesCount + 1 times
// (it may start the next drop). A new drop replaces one in progress. The
// drop keeps its state in the component, so that a drop in a battle frame
// allocates nothing beyond what onComplete itself holds.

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

private:
    void Launch(Vector3 position);
    void Landed();

    Vector3 m_position{};
    Vector3 m_hop{};
    int m_timesLeft = 0;
    std::function<void()> m_onComplete;
};

} // namespace lw
