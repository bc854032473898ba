#pragma once
// The lightning box: dropped on the map it appears, then for kTimeLife
// seconds of game time zaps every enemy within 3 once every kTimeAttack
// seconds (looking again every 0.5 s while nothing is in reach), then
// disappears and goes back to its pool. On each event of its attack
// animation every target of the volley gets its own bolt: a pooled copy of
// the template named weaponSource, taken at posAttack and fired from there
// (IBoltStrike) with a new hit of kDamage × (1 + the VIP item ratio); the
// bolt hits on its own animation and goes back to its pool by itself. A
// template without a bolt strikes nothing.

#include "battle/core/Damager.h"
#include "battle/items/Item.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class ItemEnergyBox_FindTarget;

class ItemEnergyBox final : public Item {
public:
    static constexpr float kDamage = 10000;
    static constexpr float kTimeAttack = 2;
    static constexpr float kTimeLife = 30;
    static constexpr float kLookAgain = 0.5f;

    std::string stateAppear;
    std::string stateDisappear;
    std::string stateIdle;
    std::string stateAttack;
    // Template name of the bolt.
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<ItemEnergyBox_FindTarget> findTarget;
    Handle<BaseAnimate> animate;
    std::vector<ObjectHandle> targets;

    Damager damager() const { return Damager(kDamage * DamageFactor()); }
    float timeAttack() const { return kTimeAttack; }
    float timeLife() const { return kTimeLife; }

    void OnBegin() override;
    void OnDrop(Vector3 position) override;
    // One volley on the targets of the current attack (the attack animation's events).
    void Strike();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<ItemEnergyBox>& f) {
        f.Field("stateAppear", &ItemEnergyBox::stateAppear)
            .Field("stateDisappear", &ItemEnergyBox::stateDisappear)
            .Field("stateIdle", &ItemEnergyBox::stateIdle)
            .Field("stateAttack", &ItemEnergyBox::stateAttack)
            .Field("weaponSource", &ItemEnergyBox::weaponSource)
            .Field("posAttack", &ItemEnergyBox::posAttack);
    }

private:
    Routine IELife();
    std::vector<GameObject*> m_found;
};

} // namespace lw
