#pragma once
// The marker that flies from a closing board to the menu button that
// reopens it, shrinking from scale 6 to 1 on the way (scale (1 - p) x 5 + 1
// at progress p); it switches itself off 2 s after it arrives, which sends
// a pooled copy back to its pool.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "shell/PointerMove.h"

namespace lw {

class HintBoard final : public Component {
public:
    static constexpr float kOffSeconds = 2;

    void Hint(GameObject* posHint);
    void Awake() override;

private:
    Handle<PointerMove> m_pointerMove;
};

} // namespace lw
