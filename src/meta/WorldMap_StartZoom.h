#pragma once
// The world map's intro zoom, on the menu's camera rig (with its pan and
// pinch controls, Camera_Movement and Camera_Zoom, on the same object).
//
// Contract
// - Instance is the scene's zoom from its Awake until it is destroyed.
// - Awake puts the "main" camera under the rig when it is not there yet
//   (the pan moves the rig), and keeps it as `cameraView`.
// - Start adds to the pan's and the pinch's conditions one that holds while
//   `action` is false, then starts the zoom: `action` true, the target is
//   the camera's size (after the pan has fitted it to the world), the size
//   becomes target / 0.8 and moves back by at most 1 unit of size per second
//   of scaled time, clamped so that it lands exactly on the target; then
//   `action` is false for the rest of the scene, so pan and pinch work only
//   once the zoom has ended. The view is kept inside the world meanwhile.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Camera;
class Camera_Movement;
class Camera_Zoom;

class WorldMap_StartZoom final : public Component {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kSpeed = 1;

    static WorldMap_StartZoom* Instance();

    Handle<Camera_Zoom> camera_Zoom;
    Handle<Camera_Movement> camera_Movement;
    Handle<Camera> cameraView;
    bool action = false;

    float targetSize() const { return m_target; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine IEZoom();

    float m_target = 0;
};

} // namespace lw
