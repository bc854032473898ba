/*
 * Checks that the ground beside the target is walkable, then takes a pooled snowman there and
 * hands it both target and spot; only a raised snowman is logged.
 */
#include "towers/TowerIce_SnowmanAction.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "towers/Snowman.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

float TowerIce_SnowmanAction::timeAttack() const {
    const TowerIceData* s = stats();
    return s ? s->timeLoadSnowman : 0;
}

void TowerIce_SnowmanAction::Attack(GameObject* t) {
    const Vector3 spot = t->transform().position() + Vector3{kBeside, 0, 0};
    if (!NavMesh::IsWalkable(spot.XY()))
        return;
    GameObject* o = ProjectileSources::Spawn(snowmanSource, spot);
    Snowman* snowman = o ? o->GetComponent<Snowman>() : nullptr;
    if (!snowman) {
        // An object without a Snowman is switched off again, so it does not stay standing on the
        // map.
        if (o)
            o->SetActive(false);
        return;
    }
    snowman->SetTarget(t, spot);
    Log("snowman");
}

} // namespace lw
