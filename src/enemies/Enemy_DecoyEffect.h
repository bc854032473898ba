#pragma once
// What the chicken form and the spider web share: counted stacks that hide
// the enemy behind a pooled decoy (EnemyDecoy) while any runs.
//
// Contract
// - Apply(time): refused silently when the kind is switched off, the enemy
//   is dead, or the other decoy effect of the enemy is on. Each call is a
//   stack of `time` seconds; the first hides the enemy (Enemy_Activate off),
//   takes a decoy from the pooled template `source` and puts it at the
//   enemy's position, plays its appearance and links it to the enemy. A
//   later call keeps the same decoy.
// - When the last stack ends the decoy leaves and, once it has gone, the
//   enemy is shown again.
// - A knock-down ends every stack at once: the decoy is put away and the
//   enemy shown for its death. Despawn does the same.
// - The decoy shows the enemy's hp bar; the room for its subscription to the
//   enemy's hp is made when the enemy wakes, so a decoy allocates nothing.

#include "battle/core/IObjectDestroy.h"
#include "enemies/EnemyStacks.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Base_Healthy;
class BoxCollider2D;
class EnemyDecoy;
class Enemy_Activate;

class Enemy_DecoyEffect : public Component, public IObjectDestroy {
public:
    static constexpr size_t kHpListenersRoom = 4;

    Handle<Base_Healthy> base_Healthy;
    Handle<Enemy_Activate> enemy_Activate;
    Handle<BoxCollider2D> box;

    bool IsOn() const { return m_stacks.count() > 0; }
    int count() const { return m_stacks.count(); }
    // The decoy on the map while the effect is on.
    EnemyDecoy* decoy() const;

    void OnDecoyGone();
    void OnDestroyObject() override { EndAtOnce(); }

    void Awake() override;
    void Update() override;

protected:
    void Apply(float time, const std::string& source, bool allowed);
    // Sizes the decoy to the enemy (the web follows its box).
    virtual void Fit(GameObject*) {}
    virtual bool OtherOn() const = 0;

private:
    void Subscribe();
    void EndAtOnce();

    EnemyStacks m_stacks;
    ObjectHandle m_decoy;
    bool m_subscribed = false;
};

} // namespace lw
