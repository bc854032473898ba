#pragma once
// The battle camera's shake: a transform (the map camera) is offset at
// random within ±intensity in x and y every frame for a time of real time,
// then put back at its local origin. Several shakes may run at once.
//
// Contract
// - Instance is the scene's shake from its Awake until destroyed;
//   Vibrate does nothing without one.
// - A shake of time 0 only resets the local position.
// - Without cameraObj the map camera under the pan's rig is shaken.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Camera_Vibrate final : public Component {
public:
    static Camera_Vibrate* Instance();
    static void Vibrate(float time);
    static void Vibrate(float time, float intensity);

    ObjectHandle cameraObj;
    float intensityDefault = 0.1f;

    void Action(float time, float intensity);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<Camera_Vibrate>& f) {
        f.Field("cameraObj", &Camera_Vibrate::cameraObj).Field("intensityDefault", &Camera_Vibrate::intensityDefault);
    }

private:
    Routine IEAction(float time, float intensity);
};

} // namespace lw
