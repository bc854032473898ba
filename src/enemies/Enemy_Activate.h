#pragma once
// Whether an enemy is in play as itself: hidden while a decoy stands in for
// it (chicken, web) or while a kit transforms it.
//
// Contract
// - Activate(value) sets isActivate, enables or disables the enemy's own
//   collider `col` and shows or hides `group` (its visible parts).
// - While inactive the enemy is invisible to targeting and loses no hp to
//   direct hits (IVisible), does not attack and does not walk. Hits its own
//   decoy passes on (PassHit) are the exception: they lower its hp.
// - Despawn sets it back to active.

#include "battle/core/Damager.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IVisible.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Collider2D;

class Enemy_Activate : public Component, public IVisible, public IObjectDestroy {
public:
    ObjectHandle group;
    bool isActivate = true;
    Handle<Collider2D> col;

    void Activate(bool value);
    bool IsVisible() const override { return isActivate || m_passing; }
    // A hit on the enemy's decoy, taken by the enemy although it is hidden.
    void PassHit(Component* taker, const Damager& damager);
    void OnDestroyObject() override { Activate(true); }

    // Finds the enemy's own collider.
    void Awake() override;

    static void Reflect(Fields<Enemy_Activate>& f) { f.Field("group", &Enemy_Activate::group); }

private:
    bool m_passing = false;
};

} // namespace lw
