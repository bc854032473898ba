#pragma once
// Registers the map gimmicks' components (the ice beast, the angel crystal,
// the coconut palm, the dynamite boxes and their spawner, the springs) by
// the names their map templates use. Call once before a map is loaded.

namespace lw {

void RegisterGimmickComponents();

} // namespace lw
