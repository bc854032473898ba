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
//   point is set, and makes `point` current. Refusing while locked, the
//   selection and the buttons' setup stay with each ring.
// - Place puts the ring over its current point's centre in the HUD's world;
//   nothing without a point.
// - TouchedOutside is true when the ring is open on a point, not locked to
//   it, and a touch began this frame outside its visible part: the ring is
//   to close.
// Frame loop only.

#include "platform/Handle.h"

namespace lw {

class Component;
class TowerPoint;

class TowerRing {
public:
    static GameObject* Visible(const Component& ring, const ObjectHandle& ringObj);
    static void HideAtWake(const Component& ring, const ObjectHandle& ringObj);
    static void Switch(const Component& ring, const ObjectHandle& ringObj, Handle<TowerPoint>& current,
                       TowerPoint* point);
    static void Place(const Component& ring, const Handle<TowerPoint>& current);
    static bool TouchedOutside(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current,
                               bool lockPoint);
};

} // namespace lw
