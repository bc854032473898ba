#pragma once
// Marks the menu scene's root object.

#include "platform/Component.h"

namespace lw {

class GameMenu_Controller final : public Component {};

} // namespace lw
