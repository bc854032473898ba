#pragma once
// The soldiers of one tower point (of both towers of its stack) and their
// rally point: where they gather, how they stand around it, the voice when
// the player moves it, and their selection marks.
//
// Contract
// - pointSoldierFlag is the rally point: soldierFlag's world position when
//   the manager wakes and again when it starts, unless the rally point was
//   set before (without a flag, the nearest centre-lane point of a road, or
//   kDefaultFlagOffset from the point on a map without roads). After that
//   only SetPointFlag changes it.
// - PlaceFlag(p) is the map's placement before play: the flag object moves
//   to p and the rally point becomes p.
// - Sort(force) places soldier i of n at the whole-degree angle
//   (360 × i) / n, 0.5 × (cos a, 0.7 × sin a) from the rally point (depth
//   = height offset). With force, or for a soldier without a target, it
//   orders the soldier to walk there; a fighting soldier only gets the
//   place as its stand point and returns there after the fight.
// - SetPointFlag(goal): the rally point becomes goal (z = y), Sort(true),
//   then half of the time a voice: "soldier_voice{1..5}" with a trooper
//   tower on the point, "alien_voice{1..3}" with an alien one.
// - SelectSoldiers(v) pings the selection mark of every living soldier.
// - rallyCenter() is the point's position, rallyRange() its range.
// Frame loop only.

#include "battle/core/ISoldierRally.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class TowerPoint;

class TowerPoint_SoldierManager final : public Component, public ISoldierRally {
public:
    static constexpr Vector3 kDefaultFlagOffset{0, -1, -1};

    ObjectHandle soldierFlag;
    std::vector<ObjectHandle> soldiers;
    Handle<TowerPoint> towerPoint;
    Vector3 pointSoldierFlag{};

    bool hasTrooper() const;
    bool hasAlien() const;
    bool hasSoldier() const { return hasTrooper() || hasAlien(); }
    Vector3 GetRootPointFlag() const;
    // The place of soldier i of n around the rally point.
    Vector3 Place(int index, int count) const;
    void Sort(bool force);
    void PlaceFlag(Vector3 position);

    Vector3 rallyCenter() const override;
    float rallyRange() const override;
    void SetPointFlag(Vector3 goal) override;
    void ActiveRange(bool show) override;
    void SelectSoldiers(bool selected) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerPoint_SoldierManager>& f) {
        f.Field("soldierFlag", &TowerPoint_SoldierManager::soldierFlag);
    }

private:
    bool m_flagSet = false;
};

} // namespace lw
