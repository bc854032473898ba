#pragma once
// Registers the stage bosses' components with the template loader.

namespace lw {

void RegisterBossComponents();

} // namespace lw
