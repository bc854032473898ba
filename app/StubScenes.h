#pragma once
// Placeholder scenes so that the game starts while the real ones are built.

namespace lw {
void RegisterStubScenes();
}
