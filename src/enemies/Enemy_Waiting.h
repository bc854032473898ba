#pragma once
// The allies holding an enemy in melee (see IEnemyWaiting for the contract).
// A template that clears `activate` makes an enemy that can never be held.

#include "battle/core/IEnemyWaiting.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Enemy_Waiting : public Component, public IObjectInit, public IEnemyWaiting {
public:
    // Room for the allies that can hold one enemy at once (a barracks' squad
    // and its neighbours', a hero), made when the enemy is made so that a
    // fight does not grow the list.
    static constexpr size_t kTargetRoom = 8;

    bool activate = true;
    std::vector<ObjectHandle> targets;

    Enemy_Waiting() { targets.reserve(kTargetRoom); }

    void AddTarget(GameObject* ally) override;
    void RemoveTarget(GameObject* ally) override;
    bool isWating() const override;
    bool canBeHeld() const override { return activate; }
    // Empties the list for the new life.
    void Init() override { targets.clear(); }

    static void Reflect(Fields<Enemy_Waiting>& f) { f.Field("activate", &Enemy_Waiting::activate); }
};

} // namespace lw
