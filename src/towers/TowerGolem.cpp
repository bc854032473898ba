/*
 * Sends ordinary level-ups to Tower, and answers a chosen branch by spawning a golem and emptying
 * the point. The golem is made first, because only then can a failure still put the level back and
 * answer false with the tower in place.
 */
#include "towers/TowerGolem.h"

#include "battle/core/IMovement.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

bool TowerGolem::LevelUp() {
    const TowerLevel level = Level();
    if (level.branch == 0)
        return Tower::LevelUp();
    TowerPoint* point = towerPoint();
    if (!point || !CreateGolem(level.branch == 1 ? fireGolemSource : iceGolemSource)) {
        // The ring set the branch before asking; the tower stays the level-3 thrower.
        if (Tower_Data* d = tower_Data.Get())
            (void)d->SetLevel({3, 0, 0});
        return false;
    }
    // Clear takes this tower off the point, so it comes last; from here on only the local `point`
    // is used, no member.
    point->Clear();
    if (TowerUpgraderTable::IsSelecting(point))
        TowerUpgraderTable::SetTowerPoint(nullptr);
    return true;
}

GameObject* TowerGolem::CreateGolem(const std::string& source) {
    TowerPoint* point = towerPoint();
    if (!point)
        return nullptr;
    GameObject* golem = ProjectileSources::Spawn(source, point->transform().position());
    if (!golem)
        return nullptr;
    if (ObjectInit* init = golem->GetComponent<ObjectInit>())
        init->Init();
    const TowerPoint_SoldierManager* rally = point->gameObject()->GetComponent<TowerPoint_SoldierManager>();
    // Without a soldier manager on the point, the golem's destination is the point itself, where
    // it already stands.
    if (IMovement* walk = golem->GetComponent<IMovement>())
        walk->SetDestination(rally ? rally->pointSoldierFlag : point->transform().position(), nullptr, 1);
    return golem;
}

} // namespace lw
