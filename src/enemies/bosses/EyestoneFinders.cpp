/*
 * Centres a hand's search on its palm, or on its own object without one.
 */
#include "enemies/bosses/EyestoneFinders.h"

#include "platform/GameObject.h"

namespace lw {

Vector3 EyestoneHand_FindTarget::posCheck() const {
    const GameObject* palm = posAttack.Get();
    return palm ? palm->transform().position() : transform().position();
}

} // namespace lw
