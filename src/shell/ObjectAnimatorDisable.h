#pragma once
// Switches `target` (its own object when unset) off when the clip playing
// on the animator of its object reaches an event that calls "OnEnd" (put at
// the end of a clip); OnEnd may also be called directly.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"

namespace lw {

class ObjectAnimatorDisable final : public Component {
public:
    static constexpr const char* kEventFunction = "OnEnd";

    ObjectHandle target;

    void OnEnd();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<ObjectAnimatorDisable>& f) { f.Field("target", &ObjectAnimatorDisable::target); }

private:
    Handle<Animator> m_animator;
    int m_listener = 0;
};

} // namespace lw
