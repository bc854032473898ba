/*
 * Guides the player through a hero move or a hero skill by pointing a hand and waiting for the
 * matching order. Both steps follow one pattern: bring the camera out, check that hero, component
 * and hand exist, show the hint, wait on a flag set by a hook on the hero, then turn the hand off
 * and undo the freeze. The routines are static and receive handles by value, so they do not depend
 * on this component outliving them.
 */
#include "scripts/GamePlay_Tutorials_HeroGuide.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/camera/Camera_View.h"
#include "battle/camera/PositionChanger.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/TutorialBattle.h"
#include "shell/LanguageManager.h"

#include <memory>

namespace lw {

namespace {
void HeroGuideViewOut() {
    if (Camera_View::Instance())
        Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
}

bool HeroGuideGone(const ObjectHandle& hero) {
    const GameObject* h = hero.Get();
    return !h || !h->activeInHierarchy();
}

// Shared with the hero's hooks, which may outlive the step.
struct HeroGuideRecord {
    bool done = false;
};
} // namespace

void GamePlay_Tutorials_HeroGuide::Awake() {
    // Stays empty when the object has no such component; IEMoveHero then goes on without the
    // bubble.
    m_characterHandle =
        Handle<GamePlay_Tutorials_CharacterHandle>(gameObject()->GetComponent<GamePlay_Tutorials_CharacterHandle>());
    Install(this);
}

void GamePlay_Tutorials_HeroGuide::OnDestroy() {
    if (&Instance() == this)
        Install(nullptr);
}

Routine GamePlay_Tutorials_HeroGuide::MoveHero(GameObject* hero, Vector3 goal, bool pause) {
    return IEMoveHero(hand, m_characterHandle, ObjectHandle(hero), goal, pause);
}

Routine GamePlay_Tutorials_HeroGuide::UseSkillHero(GameObject* hero, GameObject* skillButton, Vector3 goal) {
    return IEUseSkillHero(hand, ObjectHandle(hero), ObjectHandle(skillButton), goal);
}

Routine GamePlay_Tutorials_HeroGuide::IEMoveHero(Handle<Hand> hand, Handle<GamePlay_Tutorials_CharacterHandle> talk,
                                                 ObjectHandle hero, Vector3 goal, bool pause) {
    if (pause)
        FreezeBattle(true);
    HeroGuideViewOut();
    co_await WaitWhile(&CameraViewMoving);
    if (GamePlay_Tutorials_CharacterHandle* t = talk.Get())
        co_await t->Talk(GamePlay_Tutorials_CharacterHandle::Character::hero,
                         LanguageManager::GetText("talk_move_hero"));

    GameObject* h = hero.Get();
    Ally_Motor* motor = h ? h->GetComponent<Ally_Motor>() : nullptr;
    // Checked only after the camera and bubble waits, during which the hero may have gone. The
    // battle may already be frozen here, so this exit has to release it.
    if (HeroGuideGone(hero) || !motor || !hand.Get()) {
        LW_LOG_WARN("tutorial hero move skipped: no hero that can move");
        if (Hand* x = hand.Get())
            x->TurnOff();
        if (pause)
            FreezeBattle(false);
        co_return;
    }
    hand.Get()->Hint("main", h->transform().position(), goal, h->Path());
    // The hook owns a share of the record, so a move order given after this routine has ended
    // still writes to valid memory. A local flag captured by reference would dangle.
    auto ordered = std::make_shared<HeroGuideRecord>();
    motor->onMove.Add([ordered] { ordered->done = true; });
    // The second test keeps a vanished hero from leaving the battle frozen for good.
    co_await WaitUntil([&ordered, &hero] { return ordered->done || HeroGuideGone(hero); });
    if (Hand* x = hand.Get())
        x->TurnOff();
    if (pause)
        FreezeBattle(false);
    // The motor is looked up on every check, so losing the hero or his motor while he walks ends
    // the wait.
    co_await WaitUntil([&hero] {
        GameObject* u = hero.Get();
        Ally_Motor* m = u && u->activeInHierarchy() ? u->GetComponent<Ally_Motor>() : nullptr;
        return !m || !m->isMoving();
    });
}

Routine GamePlay_Tutorials_HeroGuide::IEUseSkillHero(Handle<Hand> hand, ObjectHandle hero, ObjectHandle skillButton,
                                                     Vector3 goal) {
    HeroGuideViewOut();
    co_await WaitWhile(&CameraViewMoving);
    GameObject* h = hero.Get();
    Hero_ActiveSkill* skill = h ? h->GetComponentInChildren<Hero_ActiveSkill>() : nullptr;
    GameObject* button = skillButton.Get();
    if (HeroGuideGone(hero) || !skill || !button || !hand.Get()) {
        LW_LOG_WARN("tutorial hero skill skipped: no hero skill or button");
        co_return;
    }
    // Frozen only after the checks, so the early return above has nothing to release.
    FreezeBattle(true);
    skill->fixPositionData = {true, goal};
    // The button already lies in ui space, so the goal is converted from main to ui to give the
    // hand both ends in the same space.
    hand.Get()->Hint("ui", button->transform().position(), PositionChanger::Change(goal, "main", "ui"), button->Path());
    auto started = std::make_shared<HeroGuideRecord>();
    skill->actionStart = [started] { started->done = true; };
    co_await WaitUntil([&started, &hero] { return started->done || HeroGuideGone(hero); });
    if (Hand* x = hand.Get())
        x->TurnOff();
    FreezeBattle(false);
}

} // namespace lw
