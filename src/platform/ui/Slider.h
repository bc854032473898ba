#pragma once
// A selectable value between minValue and maxValue (whole numbers only with
// wholeNumbers), set by pressing or dragging along its track and shown by a
// fill and a handle.
//
// The track is the handle's parent rectangle (or the fill's parent, or the
// slider's own rectangle); the value follows the pointer's place along it in
// `direction`, and a press on the handle keeps the handle's offset from the
// pointer. The fill's anchors span from the track's start to the value, the
// handle's anchors sit at the value. Setting the value (by the pointer or
// SetValue) clamps and rounds it and calls onValueChanged when it changed.

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace lw {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return m_value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float nv);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void LateUpdate() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Selectable::ReflectBase(f);
        f.Field("fillRect", &T::fillRect)
            .Field("handleRect", &T::handleRect)
            .Field("direction", &T::direction)
            .Field("minValue", &T::minValue)
            .Field("maxValue", &T::maxValue)
            .Field("wholeNumbers", &T::wholeNumbers)
            .Field("value", &Slider::m_value)
            .Field("onValueChanged", &T::onValueChanged);
    }
    static void Reflect(Fields<Slider>& f) { ReflectBase(f); }

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* Track();
    void FollowPointer(Vector2 screen);

    float m_value = 0;
    Vector2 m_grabOffset{};
};

} // namespace lw
