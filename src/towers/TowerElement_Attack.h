#pragma once
// The attacker of one tower level object: the tower attack calls Attack on
// the element of its active level with each target it finds. The forwards
// read the tower attack (nothing, 0 or empty without one); tower() and
// SkillBought read its tower (null and false without one).

#include "battle/core/Damager.h"
#include "data/MovementType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/anim/TrackEntry.h"

#include <cstdint>
#include <vector>

namespace lw {

class BaseAnimate;
class Tower;
class TowerDatabase;
class Tower_Attack;

class TowerElement_Attack : public Component {
public:
    Handle<Tower_Attack> tower_Attack;

    virtual void Attack(GameObject* target) = 0;

    Damager damager() const;
    float timeAttack() const;
    uint32_t layerTarget() const;
    // Null for every kind.
    const std::vector<MovementType>* typeTargets() const;
    Tower* tower() const;
    // Skill `skill` (1 to 4) of the tower's kind is bought (Tower::skillLevel).
    bool SkillBought(int skill) const;
    // The tower's kind definition as a D, or null.
    template <class D> const D* kindDatabase() const {
        const Tower* t = tower();
        return t ? dynamic_cast<const D*>(TowerDatabaseOf(*t)) : nullptr;
    }

    // Finds tower_Attack among the ancestors (the object itself first).
    void Awake() override;

protected:
    // Subscribes OnAnimationEvent to the events of `animate` once (null:
    // nothing), through a handle, so that a late event never reaches a gone
    // element.
    void ListenToEvents(BaseAnimate* animate);
    virtual void OnAnimationEvent(TrackEntry&, const SkeletonEvent&) {}

private:
    static const TowerDatabase* TowerDatabaseOf(const Tower& tower);

    bool m_listening = false;
};

} // namespace lw
