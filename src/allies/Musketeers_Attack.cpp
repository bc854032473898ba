/*
 * Narrows the ally target check for a musketeer and picks one of three sword sounds for its blows.
 */
#include "allies/Musketeers_Attack.h"

#include "battle/core/Base_Attack.h"
#include "platform/GameObject.h"

#include <array>

namespace lw {

namespace {
const std::array<const char*, 3> kMusketeerSwordSounds = {"sword1", "sword2", "sword3"};
} // namespace

// A target busy with somebody else is refused; one whose attack has no target is refused too.
bool Musketeers_Attack::AcceptTargetCondition(GameObject* t) {
    if (!Ally_Attack::AcceptTargetCondition(t))
        return false;
    const Base_Attack* theirs = t->GetComponent<Base_Attack>();
    return !theirs || theirs->target() == gameObject();
}

void Musketeers_Attack::PlayHitSound() {
    PlayOneOf(kMusketeerSwordSounds);
}

} // namespace lw
