#pragma once
// Scripted camera moves: the rig flies to a point while the size follows
// the remaining distance to a target size (stage scripts, tutorials and
// bosses zoom in on a point and back out).
//
// Contract
// - Instance is the scene's scripted mover from its Awake until destroyed.
// - rootSize is the camera's size at Start.
// - ViewIn(position, speed, zoomSize) stops the running move and starts one
//   to position (clamped into the bounds at the target size) with target
//   size rootSize × zoomSize; ViewOut(position, speed) the same to rootSize.
//   Both return the routine; activate() is true while it runs. A move to
//   where the rig stands ends at once and leaves the size unchanged.
// - While a move runs the pan is held (a condition added at Start).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Camera;

class Camera_View final : public Component {
public:
    static Camera_View* Instance();
    static RoutineHandle ViewIn(Vector3 position, float speed, float zoomSize);
    static RoutineHandle ViewOut(Vector3 position, float speed);

    float rootSize() const { return m_rootSize; }
    bool activate() const { return m_activate; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    RoutineHandle ViewTo(Vector3 position, float sizeTarget, float speed);
    Routine IEViewTo(Vector3 position, float sizeTarget, float speed);

    float m_rootSize = 0;
    bool m_activate = false;
    RoutineHandle m_running;
};

} // namespace lw
