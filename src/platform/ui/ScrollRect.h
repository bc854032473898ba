#pragma once
// A view that scrolls its `content` rectangle inside its `viewport` (its own
// rectangle when unset), horizontally, vertically or both, by dragging and
// the scroll wheel.
//
// Units are the viewport's canvas units; velocity is in those units per
// second of real time. While dragged, the content follows the pointer
// (beyond the edges with a rubber-band pull when Elastic, stopped at them
// when Clamped); after release it glides on with its velocity, which decays
// by decelerationRate per second (with inertia; otherwise it stops), and an
// Elastic view springs back inside its edges over about `elasticity`
// seconds. onValueChanged is called with normalizedPosition whenever the
// content moved. normalizedPosition is (0, 0) with the content's left and
// bottom edges at the viewport's, (1, 1) with its right and top edges there.
//
// The drag hooks are overridable and see the pointer events as they come,
// pointer ids included: OnInitializePotentialDrag once for each press that
// lands on the view (before any drag of it begins), then OnBeginDrag,
// OnDrag and OnEndDrag. The base follows whichever pointer began the
// current drag; OnEndDrag ends the current drag whichever pointer's event
// it is given.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

#include <vector>

namespace lw {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units per notch of the scroll wheel.
    float scrollSensitivity = 30;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    bool isDragging() const { return m_dragging; }
    // The pointer of the current drag (meaningful while dragging).
    int dragPointerId() const { return m_dragPointer; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(1, v); }

    // Stops the glide (velocity to zero).
    virtual void StopMovement();
    // A pointer went down on the view: the base stops the glide.
    virtual void OnInitializePotentialDrag(PointerEventData& e);
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, float delta) override;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    RectTransform* viewRect();

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("content", &T::content)
            .Field("viewport", &T::viewport)
            .Field("horizontal", &T::horizontal)
            .Field("vertical", &T::vertical)
            .Field("movementType", &T::movementType)
            .Field("elasticity", &T::elasticity)
            .Field("inertia", &T::inertia)
            .Field("decelerationRate", &T::decelerationRate)
            .Field("scrollSensitivity", &T::scrollSensitivity)
            .Field("onValueChanged", &T::onValueChanged);
    }
    static void Reflect(Fields<ScrollRect>& f) { ReflectBase(f); }

protected:
    void SetNormalizedPositionAxis(int axis, float value);
    // Moves the content's anchoredPosition (only along the scrolling axes).
    void SetContentAnchoredPosition(Vector2 p);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    bool UpdateBounds();
    // How far the content must move to be back inside the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPointer(Vector2 screen, Vector2& local);
    void WatchPresses();
    bool PressLandsHere(Vector2 screen);
    // Announces a press to OnInitializePotentialDrag unless it was already.
    void NotePress(PointerEventData& e);

    Vector2 m_velocity{};
    Vector2 m_pointerStart{};
    Vector2 m_contentStart{};
    Vector2 m_prevPosition{};
    Bounds m_view{}, m_content{};
    Bounds m_prevView{}, m_prevContent{};
    bool m_dragging = false;
    bool m_havePrev = false;
    int m_dragPointer = -1;
    std::vector<int> m_presses; // pointers whose press was announced and are still held
};

} // namespace lw
