#pragma once
// The menus' scroll view: follows only the pointer that last went down on
// it, stops its own glides when touched, and glides to a normalised scroll
// position or to a content position.
//
// Contract
// - A pointer going down on the view stops the view (its velocity and any
//   glide), ends the drag in progress and becomes the view's pointer;
//   drags (and the end of a drag) of any other pointer are ignored, so with
//   two fingers down only the one that touched last moves the content.
// - StopMovement also ends a glide; so does a later glide.
// - SetPosition jumps to the normalised position `start`, waits 0.5 s of
//   real time, then closes in on `end` by min(1, 5 × real frame time) of the
//   way each frame. SetContentLocalPosition closes in on a content position
//   (its anchored position; 0 along an axis the view does not scroll) by
//   min(1, 5 × game frame time) of the way each frame. Each glide ends on
//   reaching its target (within the engine's tolerance), or when a step
//   changes nothing because the view holds the content where it is.

#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/ScrollRect.h"

namespace lw {

class ScrollRectFixed : public ScrollRect {
public:
    int pointerID = -1;

    void StopMovement() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // The content still glides on its own velocity.
    bool IsMoving() const;
    bool IsGliding() const { return IsRunning(m_glide); }
    void SetPosition(Vector2 start, Vector2 end);
    void SetContentLocalPosition(Vector3 position);

    static void Reflect(Fields<ScrollRectFixed>& f) { ReflectBase(f); }

private:
    Routine IESetPosition(Vector2 start, Vector2 end);
    Routine IESetContentLocalPosition(Vector2 target);

    RoutineHandle m_glide;
};

} // namespace lw
