/*
 * Finds the tower once, unless one is already set, then compares its skill level with kSkill in
 * each update and switches only children whose state differs; without a tower they are hidden.
 */
#include "towers/SnowTowerIce.h"

#include "platform/GameObject.h"
#include "towers/Tower.h"

namespace lw {

void SnowTowerIce::Awake() {
    if (!tower)
        tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
}

void SnowTowerIce::Update() {
    const Tower* t = tower.Get();
    const bool shown = t && t->skillLevel() >= kSkill;
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (GameObject* look = gameObject()->GetChild(i); look->activeSelf() != shown)
            look->SetActive(shown);
}

} // namespace lw
