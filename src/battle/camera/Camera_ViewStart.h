#pragma once
// The battle's opening camera move: the map is shown at 85 % of the
// camera's size, and after 1 s of game time the view zooms out to the full
// size (at most a third of the size per second, about 0.49 s); pan and zoom
// are off meanwhile. The first wave waits for `complete`.
//
// Contract
// - Instance is the scene's opening move from its Awake until destroyed.
// - complete is true at construction, false from Start until the move has
//   ended; a stage script with its own opening disables this component and
//   sets complete itself.
// - When it wakes it hands the wave spawner its completion as the opening
//   move to wait for.
// - It sits after the rig's pan, zoom and scripted mover, which read the
//   full size when they start.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Camera_ViewStart final : public Component {
public:
    static constexpr float kStartFraction = 0.85f;
    static constexpr float kWait = 1;

    static Camera_ViewStart* Instance();

    bool complete = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine IEAction();
};

} // namespace lw
