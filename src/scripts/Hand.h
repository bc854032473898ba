#pragma once
// The lessons' pointing hand on the interface canvas: it taps on a point, or
// drags from one point to another with a trail, over and over until it is
// turned off. It moves in real time, so it goes on while the battle's time
// is frozen.
//
// Contract
// - Hint(cameraID, position[, path]): a tap hint. Shows the hand, converts
//   the point (z 0) from camera cameraID to "ui" (PositionChanger) and loops
//   press, release, press… at it. Hint(cameraID, from, to[, path]): a drag
//   hint from `from` to `to`, moving at 5 interface units per real second
//   with the trail from the hand to the target; at the target the hand lifts,
//   waits its release animation + 0.5 s and starts again. A new hint stops
//   the running one. Each hint records "tutorial_hint" {"camera", "x", "y",
//   "path"} with the point in the camera's world (the drag's start) and the
//   path of what it points at (empty when the caller gave none); a drag
//   hint adds "toX", "toY", its target in the battle camera's ("main")
//   world, where a player drops what the hand drags.
// - TurnOff(): hides the hand (ending its loop) and empties the trail.
// - While the hand's object is active the map camera can neither pan, zoom
//   nor scroll under a drag: at Start it adds its condition to the pan's and
//   the zoom's conditions and joins the pan's canSlide with it (the earlier
//   canSlide still has to agree). The conditions hold a handle to the hand's
//   object, so once the hand is gone they simply allow.
// - stateDown and stateUp name the press and release animations of the
//   skeleton among its children; without one the loops time each press and
//   release as one frame.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>
#include <string_view>

namespace lw {

class SkeletonGraphic;

class Hand final : public Component {
public:
    static constexpr float kDragSpeed = 5;
    static constexpr float kDragRest = 0.5f;

    std::string stateDown = "down";
    std::string stateUp = "up";
    Handle<RectTransform> line;

    void Hint(std::string_view cameraID, Vector3 position, std::string_view path = {});
    void Hint(std::string_view cameraID, Vector3 position1, Vector3 position2, std::string_view path = {});
    void TurnOff();
    void SetHandPosition(Vector3 position, Vector3 posTarget);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Hand>& f) {
        f.Field("stateDown", &Hand::stateDown).Field("stateUp", &Hand::stateUp).Field("line", &Hand::line);
    }

private:
    Routine IEHint(Vector3 position);
    Routine IEHint(Vector3 position1, Vector3 position2);
    float Play(const std::string& state);
    void Show(std::string_view cameraID, Vector3 position, std::string_view path,
              std::optional<Vector3> target = std::nullopt);

    Handle<SkeletonGraphic> m_skeleton;
    RoutineHandle m_loop;
};

} // namespace lw
