#pragma once
// The steps the build ring and the upgrade ring share. A ring is a HUD
// component open on at most one tower point at a time; its visible part is
// its ringObj, or the component's own object when that is empty (a separate
// visible part lets the component's object stay active, so the ring is
// found before it first opens).
//
// Contract
// - Visible is the visible part; HideAtWake switches a separate one off.
// - Switch moves the range display from the ring's current point to `point`
//   (none: no range shown), shows a separate visible part exactly while a
//   point is set, and makes `point` current. While either ring is open the
//   wave-call indicators are hidden (a tap meant for a ring button must not
//   call a wave, and the ring must be seen whole). Refusing while locked,
//   the selection and the buttons' setup stay with each ring.
// - Place puts the ring over its current point's centre in the HUD's world,
//   shifted on screen by the least that keeps its shown buttons (and its
//   shown tap targets that are no buttons, the rally-flag button) on screen
//   and off the HUD's fixed parts (TowerRingCovers); nothing without a
//   point. The shift is worked out again only when the point moves on
//   screen or after Refit, so that buttons shown by a first tap (the
//   branch buttons) do not move the ring under the finger before the
//   second.
// - Refit works the shift out anew from the buttons shown now and places
//   the ring: called once a ring has filled its buttons.
// - TouchedOutside is true when the ring is open on a point, not locked to
//   it, and a touch began this frame outside its visible part: the ring is
//   to close.
// - BattleOver is true once the battle has been called to its end: from
//   then on a ring closes (its locks and its selection go with it, so the
//   information panels close too) and opens on no point, so that neither
//   is drawn over the end boards.
// Frame loop only.

#include "platform/Handle.h"
#include "platform/Math.h"

#include <vector>

namespace lw {

class Button;
class Component;
class ObjectItem;
class TowerPoint;

class TowerRing {
public:
    // What a ring keeps of its last placement; Reserve at wake so that
    // placing allocates nothing.
    struct Fit {
        std::vector<Button*> found;
        // The tap targets that are no buttons (the rally-flag button): they
        // must keep off the HUD as well.
        std::vector<ObjectItem*> items;
        std::vector<Rect> buttons;
        std::vector<Rect> covers;
        Vector2 base;
        Vector2 screen;
        Vector2 shift;
        bool fresh = false;
        void Reserve();
    };

    static GameObject* Visible(const Component& ring, const ObjectHandle& ringObj);
    static void HideAtWake(const Component& ring, const ObjectHandle& ringObj);
    static void Switch(const Component& ring, const ObjectHandle& ringObj, Handle<TowerPoint>& current,
                       TowerPoint* point);
    static void Place(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current, Fit& fit);
    static void Refit(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current, Fit& fit);
    static bool TouchedOutside(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current,
                               bool lockPoint);
    static bool BattleOver();
    // When the battle is over: closes `ring` if it is open, its locks
    // released, and answers true (the ring's frame has nothing more to do).
    template <class Ring> static bool CloseAtBattleEnd(Ring& ring) {
        if (!BattleOver())
            return false;
        if (ring.opening()) {
            ring.lockPoint = false;
            ring.lockItem = false;
            Ring::SetTowerPoint(nullptr);
        }
        return true;
    }
};

} // namespace lw
