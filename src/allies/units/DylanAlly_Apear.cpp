/*
 * Plays the arrival as one coroutine: greeting, board, spawn, then guided walk, each step waiting
 * for the one before. Init starts it and m_arriving stays up until the walk returns.
 */
#include "allies/units/DylanAlly_Apear.h"

#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void DylanAlly_Apear::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    init = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void DylanAlly_Apear::Init() {
    // A second Init drops the arrival in progress, so two routines never run side by side.
    StopAllCoroutines();
    m_arriving = true;
    StartCoroutine(IEInit());
}

Routine DylanAlly_Apear::IEInit() {
    float greeting = 0;
    if (BaseAnimate* a = animate.Get())
        if (TrackEntry* e = a->SetAnimation(stateApear, 2, true)) {
            // An animation of 2 seconds gives a greeting of 18. Without an animator or a track
            // entry it stays 0 and the wait has no length.
            greeting = kGreetings * e->animationDuration();
            a->AddEmptyAnimation(2, greeting);
        }
    BattleServices().PlaySound("dylan_congratulation");
    BattleServices().PlaySound("dylan_voice3");
    co_await WaitForSeconds{greeting};

    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    ObjectHandle board(controller ? controller->OpenBoard(kBoard) : nullptr);
    BattleServices().PlaySound("dylan_voice3");
    // The handle is looked up at each check, so a board that was never opened, or is destroyed
    // while waiting, also ends the wait.
    co_await WaitUntil([board] {
        GameObject* b = board.Get();
        return !b || !b->activeInHierarchy();
    });

    if (ObjectInit* i = init.Get())
        i->Init();
    co_await GamePlay_Tutorials_HeroHandle::Instance().MoveHero(gameObject(), kGoal, true);
    m_arriving = false;
}

} // namespace lw
