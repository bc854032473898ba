#pragma once
// Stickmen's companion (intrinsic 1): a raven made once per hero object
// from `petSource` (not pooled) when intrinsic 1 is unlocked.
//
// Contract
// - At every spawn of the hero: the companion is made at the first spawn
//   with intrinsic 1 unlocked, receives the hero's slot as its master
//   (Pet_Data.heroUI) before it spawns, so that it takes the master's
//   bonuses from the start, and is placed at the hero's position + offset.
// - OnMoveTo(next) (the hero motor's onMoveTo): while a companion exists and
//   the hero object is active, a running follow is dropped and 0.2 s later
//   the companion is ordered to next + offset.
// - The companion dies with the battle (its scene), not with the hero.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Ally_Motor;
class Hero_Data;

class Stickmen_Intrinsic1 : public Component, public IObjectInit {
public:
    static constexpr float kFollowDelay = 0.2f;

    std::string petSource;
    Vector3 offset{-0.5f, -0.2f, 0};
    Handle<Hero_Data> hero_Data;
    Handle<Ally_Motor> hero_Motor;
    Handle<Ally_Motor> pet_Motor;

    // Makes the companion when none exists yet.
    void Action();
    void OnMoveTo(Vector3 next);
    GameObject* companion() const { return m_pet.Get(); }

    void Init() override;
    void Awake() override;

    static void Reflect(Fields<Stickmen_Intrinsic1>& f) {
        f.Field("petSource", &Stickmen_Intrinsic1::petSource).Field("offset", &Stickmen_Intrinsic1::offset);
    }

private:
    Routine IEFollow(Vector3 next);

    ObjectHandle m_pet;
};

} // namespace lw
