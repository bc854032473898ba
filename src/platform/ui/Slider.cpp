/*
 * Turns a press or drag into a value, and the value into anchors. A pointer position goes through
 * FollowPointer to a 0..1 place on the track, then through SetNormalizedValue and SetValue to Set,
 * which clamps, stores, moves the visuals and notifies. UpdateVisuals goes the other way, from
 * m_value through normalizedValue to the fill and handle. OnPointerDown has to come before OnDrag,
 * as it sets the m_grabOffset that each drag subtracts.
 */
#include "platform/ui/Slider.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {
bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
} // namespace

float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == m_value) {
        UpdateVisuals();
        return;
    }
    m_value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue))
        return 0;
    // Works for swapped ends too: minValue 10, maxValue 0 and value 7 give -3 / -10 = 0.3.
    return Mathf::Clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float nv) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(nv));
}

void Slider::UpdateVisuals() {
    int axis = Horizontal(direction) ? 0 : 1;
    bool rev = Reversed(direction);
    float nv = normalizedValue();
    auto setAxis = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn = fill->anchorMin, mx = fill->anchorMax;
        // At 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75; unreversed, the
        // fill spans 0 to 0.25.
        setAxis(mn, rev ? 1 - nv : 0);
        setAxis(mx, rev ? 1 : nv);
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
        float at = rev ? 1 - nv : nv;
        setAxis(mn, at);
        setAxis(mx, at);
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

RectTransform* Slider::Track() {
    auto parentRect = [](RectTransform* rt) -> RectTransform* {
        GameObject* p = rt ? rt->gameObject()->parent() : nullptr;
        return p ? p->GetComponent<RectTransform>() : nullptr;
    };
    if (RectTransform* t = parentRect(handleRect.Get()))
        return t;
    if (RectTransform* t = parentRect(fillRect.Get()))
        return t;
    return gameObject()->GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vector2 screen) {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !track->ScreenPointToLocal(screen - m_grabOffset, local))
        return;
    Rect r = track->cachedRect();
    float len = Horizontal(direction) ? r.width : r.height;
    if (len <= 0)
        return;
    float t = Horizontal(direction) ? (local.x - r.x) / len : (local.y - r.y) / len;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    // Cleared first, so that a press beside the handle aims the value at the pointer itself.
    // Pressing at 110 on a handle centred at 104 stores 6, and 110 - 6 = 104 keeps the handle from
    // jumping.
    m_grabOffset = {};
    if (RectTransform* handle = handleRect.Get(); handle && handle->ContainsScreenPoint(e.position))
        m_grabOffset = e.position - handle->ScreenCenter();
    FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    FollowPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without calling listeners.
    m_value = Clamped(m_value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Catches changes to the range or wholeNumbers made since the last frame: lowering maxValue
    // from 10 to 5 with the value at 8 stores 5 and notifies.
    Set(m_value, true);
}

} // namespace lw
