#pragma once
// What the ice tower's two branch weapons share (TowerIce_SnowballAction,
// TowerIce_SnowmanAction): a loop started when their branch form becomes the
// tower's level and again at every level change there.
//
// - Action() stops the loop and starts it anew: it waits for the end of the
//   frame; then, again and again, it waits until the tower attack may attack
//   (Tower_Attack::canAttack: the tower is active and its point not
//   deactivated, so a shut-down point pauses the snow), takes the tower
//   attack's best target (FindTarget) and, with one, calls Attack(target),
//   sets `time` to 0 and adds each frame's game time until it reaches
//   timeAttack(); without one it waits 0.5 s of game time. A level without
//   a reload (timeAttack() 0) has no snow weapon: it only waits.
// - The loop ends with its object (the branch level object switched off).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "towers/ITowerAction.h"

namespace lw {

class TowerIceData;
class TowerPoint;
class Tower_Attack;
class Tower_Data;

class TowerIce_SnowAction : public Component, public ITowerAction {
public:
    static constexpr float kSearchGap = 0.5f;

    Handle<Tower_Attack> tower_Attack;
    Handle<Tower_Data> tower_Data;
    ObjectHandle target;
    float time = 0;

    void Action() override;
    virtual void Attack(GameObject* target) = 0;
    virtual float timeAttack() const = 0;

    void Awake() override;

protected:
    // The level's stats; null without them.
    const TowerIceData* stats() const;
    TowerPoint* towerPoint() const;
    // Logs `action` as the tower's.
    void Log(const char* action) const;

private:
    Routine IEAction();
};

} // namespace lw
