/*
 * Ends the effect at once by switching its own object off.
 */
#include "towers/TowerDeactive.h"

#include "platform/GameObject.h"

namespace lw {

void TowerDeactive::Off() {
    gameObject()->SetActive(false);
}

} // namespace lw
