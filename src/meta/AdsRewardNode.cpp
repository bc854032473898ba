/*
 * Switches a ladder marker and stretches its connecting bar to the next marker. The visibility of
 * both is settled first; the geometry is computed only when the bar is drawn and the needed rects
 * exist.
 */
#include "meta/AdsRewardNode.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace lw {

void AdsRewardNode::SetState(int state) {
    if (GameObject* o = normalObj.Get())
        o->SetActive(state <= 0);
    GameObject* bar = line.Get();
    if (!bar)
        return;
    AdsRewardNode* following = next.Get();
    const bool drawn = state < 0 && following;
    bar->SetActive(drawn);
    auto* from = gameObject()->GetComponent<RectTransform>();
    auto* to = following ? following->gameObject()->GetComponent<RectTransform>() : nullptr;
    auto* rect = bar->GetComponent<RectTransform>();
    if (!drawn || !from || !to || !rect)
        return;
    // The two markers share a parent; the bar is the child of this one.
    const Vector2 span = to->anchoredPosition - from->anchoredPosition;
    // A span of (30, 40) gives length 50, position (15, 20) and an angle of about 53.13 degrees.
    // The bar's thickness is kept.
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    rect->anchoredPosition = span * 0.5f;
    rect->sizeDelta = {length, rect->sizeDelta.y};
    bar->transform().SetLocalAngleZ(std::atan2(span.y, span.x) * 180.0f / 3.14159265f);
}

} // namespace lw
