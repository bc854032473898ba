#pragma once
// The interface of drag markers: the scene object that follows the finger
// during a drag and acts where it is released (GetObject runs the drag).
//
// Contract (calls in the order they come)
// - OnBegin(): the drag has started with this marker.
// - OnDrag(position): the marker was moved to a world position (z = -10,
//   in front of the map).
// - Active(): asked after every move; false cancels the drag at once.
// - OnDrop(position): released at a world position; the marker acts.
// - OnCancel(): the drag ended without effect.
// Markers hide their own object on drop and cancel.

#include "platform/Math.h"

namespace lw {

class IObjectDrag {
public:
    virtual ~IObjectDrag() = default;
    virtual void OnBegin() = 0;
    virtual void OnCancel() = 0;
    virtual void OnDrag(Vector3 position) = 0;
    virtual void OnDrop(Vector3 position) = 0;
    virtual bool Active() = 0;
};

} // namespace lw
