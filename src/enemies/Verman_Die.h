#pragma once
// The Verman's death and its body, in place of the ordinary enemy death.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): the price
//   of its current data paid, the enemy recorded as killed with that gold
//   (one less to wait for), its walk stopped, all tracks
//   cleared, stateDie played once on track 1 with stateIdleDie looping on
//   track 1 after it, and the claim timer started: 7 s of real time (it
//   runs while the game is paused or slowed), then Claim.
// - When stateDie has played out (game time): in normal mode at the normal
//   level the sixth stage's tutorial, where there is one, points 0.7 above
//   the body until the body is gone; the body moves 1 nearer the camera
//   (z - 1).
// - A tap on the body while canClaim() (stateIdleDie playing on track 1)
//   stops the timer and claims at once; a tap on a living Verman opens its
//   panel and chooses it, as on any enemy.
// - Claim, once per death: the body despawns; the pooled "GhostEffect"
//   shows where the body was, carried from the map camera ("main") to the
//   interface camera ("ui") at the item bar's depth, and flies to the item
//   bar (its PointerMove); "claim" plays. When it arrives the bar gets one
//   bonus use of hell fire (ItemTable::AddBonus), the ghost goes off. With
//   no ghost to fly, or no bar to fly to, the bonus is given at once.
// - An execution (Execute) takes a living Verman off at once: no reward,
//   no body, logged as killed by "execution" with gold 0.
// - Init (spawn) forgets a death under way.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Data;
class Base_Healthy;

class Verman_Die final : public Component, public IObjectInit, public IPointerClickHandler, public IEnemyExecution {
public:
    static constexpr float kClaimTime = 7;
    static constexpr float kHintHeight = 0.7f;
    static constexpr float kBodyNearer = 1;

    std::string stateDie;
    std::string stateIdleDie;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<BaseAnimate> animate;
    RoutineHandle callClaim;

    bool canClaim() const;
    void Claim();
    void OnKnockedDown();
    void OnPointerClick(PointerEventData& e) override;
    bool Execute() override;
    void Init() override;

    void Awake() override;

    static void Reflect(Fields<Verman_Die>& f) {
        f.Field("stateDie", &Verman_Die::stateDie).Field("stateIdleDie", &Verman_Die::stateIdleDie);
    }

private:
    Routine IEClaim();
    Routine IEDie(float length);
    static void GiveBonus();

    RoutineHandle m_die;
    bool m_dead = false;
    bool m_subscribed = false;
};

} // namespace lw
