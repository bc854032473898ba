#pragma once
// The towers' side of the battle items (IItemTowerServices): the hell-fire
// hints of the tower point manager's points, the point under a drop, and the clearing of a platform's point with its
// open ring. Installed once by RegisterBarracksComponents.

#include "battle/items/IItemTowerServices.h"

#include <vector>

namespace lw {

class Collider2D;

class TowerItemServices final : public IItemTowerServices {
public:
    void HintHellFire(bool value) override;
    GameObject* GetTowerPoint(Vector2 mapPoint) override;
    void ClearTowerPoint(GameObject* holder) override;

    static TowerItemServices& Shared();

private:
    std::vector<Collider2D*> m_colliders;
};

} // namespace lw
