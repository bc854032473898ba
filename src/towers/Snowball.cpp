/*
 * Rolls the unit to its target and then spawns it: SetTarget borrows the mover, and the mover's
 * arrival callback leads to Arrive, which gives the mover back before the ally components start.
 * With no target or no mover, SetTarget goes straight to Arrive.
 */
#include "towers/Snowball.h"

#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"

namespace lw {

void Snowball::Awake() {
    SnowUnit::Awake();
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void Snowball::SetTarget(GameObject* target) {
    PointerMove* move = pointerMove.Get();
    if (!target || !move) {
        Arrive();
        return;
    }
    const Vector3 here = transform().position();
    const Vector3 there = target->transform().position();
    const bool toLeft = there.x < here.x;
    if (GameObject* b = body.Get()) {
        Vector3 e = b->transform().localEulerAngles();
        e.y = toLeft ? 0 : 180;
        b->transform().SetLocalEulerAngles(e);
    }
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateRoll, 1, true);
    // The mover is also the ally motor's, whose speed (the unit's stats) it
    // reads until the unit is spawned: the roll goes at the mover's own.
    if (move->speedMultiply)
        m_motorSpeed = std::move(move->speedMultiply);
    // Emptied only after the rule is saved; a second SetTarget during the roll finds it empty and
    // keeps the saved one.
    move->speedMultiply = {};
    // For a target at x = 3, a unit at 0 stops at 2.5 and a unit at 5 stops at 3.5.
    const float x = there.x + (toLeft ? kBeside : -kBeside);
    move->SetPoint({x, there.y, there.y}, [this] { Arrive(); });
}

void Snowball::Arrive() {
    if (PointerMove* move = pointerMove.Get(); move && m_motorSpeed)
        move->speedMultiply = std::move(m_motorSpeed);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_motorSpeed = {};
    if (ObjectInit* init = objectInit.Get())
        init->Init();
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateIdle, 1, true);
}

} // namespace lw
