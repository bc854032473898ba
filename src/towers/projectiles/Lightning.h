#pragma once
// The lightning strike: a beam (its Line) drawn from a root to a target,
// that hits on its own animation. Fired by the electric tower's chain, the
// electric ball and the energy-box item.
//
// Arming. The pooled lightning keeps every field of its last strike: a
// user sets damager, taker, electricShockData and stunData for each strike
// (eventAttack and collisionEffect are the template's).
//
// Fire(root, target, onCollision)
// - Keeps the target and the callback; the beam runs from the root's
//   position to the target's Body centre (the target itself without one)
//   and follows both every frame (the last place of an end that is gone).
// - (Re)starts the strike animation from its beginning, so a lightning
//   fired again (the chain re-fires one object) strikes again and ends
//   again. Events and completions before the first Fire are ignored.
// - At the animation event named eventAttack, while the target still
//   exists: TakeDamage(taker, damager) with the taker as the user set it
//   (null stays null), then the collision effect at the target's position
//   with z − 0.1, the electric shock and the stun when enabled.
// - When the strike animation completes: onCollision(target) (null when the
//   target is gone) when a callback was given; the user ends the lightning
//   (or fires it again). Without a callback the lightning switches itself
//   off, so an item's bolt never stays on the map.
// - Without an animation (no ClipAnimator or no controller) the strike hits
//   and completes at once inside Fire.
// Frame loop only; a strike allocates nothing.

#include "battle/core/Damager.h"
#include "battle/items/IBoltStrike.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/projectiles/ElectricShockData.h"
#include "towers/projectiles/ProjectileBeam.h"
#include "towers/projectiles/StunData.h"

#include <string>
#include <string_view>

namespace lw {

class Lightning final : public BeamShot, public IBoltStrike {
public:
    using Callback = Damager::Callback;

    std::string eventAttack = "attack";
    // Template name of the hit effect; empty for none.
    std::string collisionEffect;
    Damager damager;
    ElectricShockData electricShockData;
    StunData stunData;
    Handle<Component> taker;

    void Fire(GameObject* root, GameObject* target, Callback onCollision = {});
    void StrikeFrom(GameObject* root, GameObject* target, const Damager& hit) override;

    // The target of the strike under way (null once it is gone or after the end).
    GameObject* target() const { return m_target.Get(); }
    // True from Fire until the strike animation completes.
    bool striking() const { return m_striking; }

    static void Reflect(Fields<Lightning>& f) {
        BeamShot::ReflectBase(f);
        f.Field("eventAttack", &Lightning::eventAttack).Field("collisionEffect", &Lightning::collisionEffect);
    }

protected:
    void OnClipEvent(std::string_view eventName) override;
    void OnClipComplete() override;

private:
    void Strike();

    ObjectHandle m_target;
    Callback m_onCollision;
    bool m_striking = false;
};

} // namespace lw
