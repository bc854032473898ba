#pragma once
// The electric tower's link bolt: a beam (its Line) from the tower to a
// neighbouring tower point that sets the point on hell fire.
//
// Arming: the tower sets timeAction (hell-fire seconds) for each link;
// eventAttack is the template's.
//
// Fire(root, towerPoint)
// - The beam runs from the root's position to the point's and follows both
//   every frame (the last place of an end that is gone); the animation
//   starts over from its beginning.
// - At the animation event named eventAttack the point (its IHellFire)
//   gets HellFire(timeAction), once per link.
// - When the animation ends the bolt switches itself off. Without an
//   animation the hell fire is set at once and the bolt goes off.

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/projectiles/ProjectileBeam.h"

#include <string>
#include <string_view>

namespace lw {

class LightningHellFire final : public BeamShot {
public:
    std::string eventAttack = "attack";
    float timeAction = 8;
    ObjectHandle towerPoint;

    void Fire(GameObject* root, GameObject* point);

    static void Reflect(Fields<LightningHellFire>& f) {
        BeamShot::ReflectBase(f);
        f.Field("eventAttack", &LightningHellFire::eventAttack).Field("timeAction", &LightningHellFire::timeAction);
    }

protected:
    void OnClipEvent(std::string_view eventName) override;
    void OnClipComplete() override;

private:
    void SetHellFire();

    bool m_armed = false;
    bool m_linking = false;
};

} // namespace lw
