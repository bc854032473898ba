#pragma once
// Sends boxes of dynamite along a road of the map, at most boxMax at once.
//
// Contract
// - When it starts it reads the lanes of `path` (a Path of the map's
//   template) and runs for ever: a random 15 to 30 s of game time, then a
//   wait until boxCurrent < boxMax, then a box: boxCurrent + 1, a pooled copy
//   of dynamiteBoxSource at the first point of the first lane, sent along a
//   lane picked at random with the spawner's `hold`; its onDestroyed
//   (replacing any earlier one) takes one off boxCurrent, never below 0.
// - Without a path, lanes or box template it sends nothing (logged once).
// - Event log: "dynamite_spawned" {"boxes"} for each box sent.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class DynamiteBox;
class Path;

class DynamiteSpawner final : public Component {
public:
    static constexpr float kWaitMin = 15;
    static constexpr float kWaitMax = 30;

    // Template name of the box.
    std::string dynamiteBoxSource;
    Handle<Path> path;
    bool hold = true;
    std::vector<std::vector<Vector3>> paths;
    int boxMax = 3;
    int boxCurrent = 0;

    // Sends one box now (the spawn routine's step after its waits); null
    // when there is no room or nothing to send.
    DynamiteBox* SpawnBox();
    void BoxGone();

    void Start() override;

    static void Reflect(Fields<DynamiteSpawner>& f) {
        f.Field("dynamiteBoxSource", &DynamiteSpawner::dynamiteBoxSource)
            .Field("path", &DynamiteSpawner::path)
            .Field("hold", &DynamiteSpawner::hold)
            .Field("boxMax", &DynamiteSpawner::boxMax);
    }

private:
    Routine IESpawn();
};

} // namespace lw
