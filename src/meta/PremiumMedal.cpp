/*
 * Plays a two-part skeleton animation whenever the object is enabled, on the graphic found in
 * Awake.
 */
#include "meta/PremiumMedal.h"

#include "platform/GameObject.h"
#include "platform/anim/SkeletonGraphic.h"

namespace lw {

void PremiumMedal::Awake() {
    m_graphic = Handle<SkeletonGraphic>(gameObject()->GetComponent<SkeletonGraphic>());
}

void PremiumMedal::OnEnable() {
    SkeletonGraphic* graphic = m_graphic.Get();
    if (!graphic)
        return;
    graphic->state().SetAnimation(0, stateAppear, false);
    // Queued, because setting it would cut the appear animation short.
    graphic->state().AddAnimation(0, stateIdle, true, 0);
}

} // namespace lw
