#pragma once
// Makes the "show" and "hide" states of the animator on its object visible:
// the CanvasGroup on the same object (added when missing) fades in over the
// "show" clip and out over the "hide" clip, and stays at the clip's end
// value afterwards. While "hide" plays or holds, the subtree takes no
// pointer and no interaction, so a hidden button cannot be pressed; parts
// that must stay (the boards) carry their own group with ignoreParentGroups.
// Any other state, or no animator, leaves the group fully shown.
// Applied in LateUpdate, after the animator has run; allocates nothing.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace lw {

class HudFade final : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<HudFade>&) {}

private:
    Handle<Animator> m_anim;
    Handle<CanvasGroup> m_group;
};

} // namespace lw
