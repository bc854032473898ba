#pragma once
// Registers the small allied units' components (the unit attack family,
// the summons, the farmer, the figurehead and the golems) by the names
// their templates use.

namespace lw {

void RegisterUnitComponents();

} // namespace lw
