#pragma once
// The attack of a strong barracks soldier: every tenth attack starts its
// strong stance (Soldier_StrongAction), during which it does not attack.
// EndStrong() (a move order, the despawn) ends the stance and restarts the
// count.

#include "allies/soldiers/Soldier_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Soldier_StrongAction;

class Soldier_StrongAttack final : public Soldier_Attack {
public:
    static constexpr int kAttacksToStrong = 10;

    Handle<Soldier_StrongAction> strongAction;
    int countAttack = 0;

    bool IsStrong() const;
    void EndStrong();

    bool canAttack() const override;
    void Attack(GameObject* target) override;
    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<Soldier_StrongAttack>& f) { ReflectSoldier(f); }
};

} // namespace lw
