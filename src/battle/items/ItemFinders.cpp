/*
 * Centres a finder's search on its own object unless a subclass overrides it.
 */
#include "battle/items/ItemFinders.h"

namespace lw {

Vector3 ItemFindTarget::posCheck() const {
    return transform().position();
}

} // namespace lw
