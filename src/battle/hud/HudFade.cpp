/*
 * Drives a CanvasGroup's alpha and input from the animator's current state after each frame's
 * updates.
 */
#include "battle/hud/HudFade.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void HudFade::Awake() {
    GameObject* o = gameObject();
    m_anim = Handle<Animator>(o->GetComponent<Animator>());
    CanvasGroup* g = o->GetComponent<CanvasGroup>();
    m_group = Handle<CanvasGroup>(g ? g : o->AddComponent<CanvasGroup>());
}

void HudFade::LateUpdate() {
    CanvasGroup* g = m_group.Get();
    if (!g)
        return;
    const Animator* a = m_anim.Get();
    // Normalized time can run past 1 once a clip has played through; 1.3 counts as 1, which holds
    // "hide" at alpha 0.
    const float t = a ? std::clamp(a->GetCurrentNormalizedTime(), 0.f, 1.f) : 1.f;
    const bool hidden = a && a->IsCurrentState("hide");
    const bool showing = a && a->IsCurrentState("show");
    g->alpha = hidden ? 1 - t : showing ? t : 1;
    g->interactable = !hidden;
    g->blocksRaycasts = !hidden;
}

} // namespace lw
