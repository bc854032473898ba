#pragma once
// The sixth stage's tutorial as the units see it: a hint that points the
// player at a place on the map (after 1 s, zoomed in, with the game time
// frozen) until a condition holds.
//
// Contract
// - Instance() is the installed tutorial, or null on every stage that has
//   none: callers skip the hint then, and nothing else depends on it.
// - An installed tutorial must outlive its installation (Install(nullptr)
//   before it dies).
// - Hint(position, until): `until` is asked once per frame from the frame
//   loop; the hint ends the first time it answers true.
// Frame loop only.

#include "platform/Math.h"

#include <functional>

namespace lw {

class GamePlay_Tutorials_Map6 {
public:
    virtual ~GamePlay_Tutorials_Map6() = default;

    virtual void Hint(Vector3 position, std::function<bool()> until) = 0;

    static GamePlay_Tutorials_Map6* Instance();
    static void Install(GamePlay_Tutorials_Map6* tutorial);
};

} // namespace lw
