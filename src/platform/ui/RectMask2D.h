#pragma once
// Clips the drawing and the raycasts of everything below its object to the
// object's rectangle, without needing a graphic of its own.

#include "platform/Component.h"

namespace lw {

class RectMask2D final : public Component {};

} // namespace lw
