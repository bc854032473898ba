#pragma once
// The loaded map's hero points: where each hero slot's hero stands guard
// (the children of the map's heroPoints, in order) and where heroes walk in
// from (heroStartPoint).
//
// Contract
// - GetHeroEndPoint(i): the position of child i of heroPoints. An index
//   beyond the children falls back to the last child (a map with fewer
//   points than slots; logged), and without any child to the start point.
// - GetHeroStartPoint(i): heroStartPoint's position when the map has one,
//   else GetHeroEndPoint(i).
// - Without a map both give the origin.

#include "platform/Math.h"

namespace lw {

class MapHeroPoints {
public:
    static Vector3 GetHeroEndPoint(int index);
    static Vector3 GetHeroStartPoint(int index);
};

} // namespace lw
