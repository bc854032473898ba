#pragma once
// Registers the pets' components with the component registry, so that the
// pet templates can name them. Called by the allies' registration.

namespace lw {

void RegisterPetComponents();

} // namespace lw
