#pragma once
// One of the Eyestone's two hands: it flies above a target on its half of
// the map, slams, and flies back.
//
// Contract
// - FindTargetAttack: the colliders within 20 of the map's origin on
//   layerTarget, tower points without towers left out; the hand with
//   `left` keeps those at x >= 0, the other those at x < 0; one at a
//   uniform index, or null.
// - Action runs IEAttack: with no target, stateAttack forced on track 1 where
//   the hand is, and the end. Else the aim is the target's position then +
//   (0, 2.2, 0), fixed; the hand moves straight to it at kSpeed units per
//   second of game time, forces stateAttack on track 1 and waits its
//   length, and moves back to where it started at the same speed.
// - On each event of stateAttack while the hand is alive: every target of
//   its finder (within 1.5 of the palm) is hit with a damager of `damage`
//   and a tower point among them shut for timeStun s with
//   "TowerDeactivate_Burn"; the camera shakes for 0.3 s; "eyestone_hand".
// - Death: while the other hand lives the skin is skinDie and no weapon
//   opens; once it is dead, the skin is `skin` and stateOpenNextWeapon plays.
// - The hand's own skeleton (`look`) only draws: it plays stateSlam on its
//   track 1 whenever stateAttack is forced on the body, and at the
//   knock-down stateLookDie on its track 0, once, holding its last pose. No
//   game state, event or timing hangs on it; its hits flinch it (the hand's
//   Base_Healthy finds it).
// Frame loop only.

#include "enemies/bosses/EyestoneElement.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Collider2D;
class EyestoneHand_FindTarget;

class EyestoneHand final : public EyestoneElement {
public:
    static constexpr float kSearchRange = 20;
    static constexpr float kSpeed = 5;
    static constexpr Vector3 kAimAbove{0, 2.2f, 0};
    static constexpr float kShake = 0.3f;
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Burn";

    uint32_t layerTarget = 0;
    Handle<Base_Healthy> other;
    std::string stateAttack;
    std::string skinDie;
    bool left = false;
    float damage = 0;
    float timeStun = 0;
    Handle<EyestoneHand_FindTarget> findTarget;
    Handle<BaseAnimate> look;
    std::string stateSlam;
    std::string stateLookDie;

    std::string_view Skin() const override;
    std::string_view StateOpenNextWeapon() const override;
    GameObject* FindTargetAttack();
    // Which hand serves a target at x: the one with `left` takes x >= 0.
    static bool Serves(bool left, float x) { return left ? x >= 0 : x < 0; }
    Routine Action() override;

    void Awake() override;

    static void Reflect(Fields<EyestoneHand>& f) {
        ReflectBase(f);
        f.Field("layerTarget", &EyestoneHand::layerTarget)
            .Field("other", &EyestoneHand::other)
            .Field("stateAttack", &EyestoneHand::stateAttack)
            .Field("skinDie", &EyestoneHand::skinDie)
            .Field("left", &EyestoneHand::left)
            .Field("damage", &EyestoneHand::damage)
            .Field("timeStun", &EyestoneHand::timeStun)
            .Field("look", &EyestoneHand::look)
            .Field("stateSlam", &EyestoneHand::stateSlam)
            .Field("stateLookDie", &EyestoneHand::stateLookDie);
    }

protected:
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;
    void OnKnockDown() override;

private:
    Routine IEAttack();
    Routine IEMoveTo(Vector3 goal);
    bool OtherAlive() const;
    void Slam();
    std::vector<Collider2D*> m_colliders;
    std::vector<GameObject*> m_candidates;
    std::vector<GameObject*> m_struck;
};

} // namespace lw
