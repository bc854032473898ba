#pragma once
// The lessons' form of the battle's hero handle: the guided hero move with
// the guide's bubble and a drag hint, and the guided hero skill. While it
// lives it is the installed GamePlay_Tutorials_HeroHandle, so the battle's
// own callers (an ally's arrival) get the guided move too.
//
// Contract
// - Installs itself at Awake and uninstalls itself at OnDestroy (only when
//   it is still the installed one). The bubbles are the
//   GamePlay_Tutorials_CharacterHandle on its object; `hand` is set in the
//   template.
// - MoveHero(hero, goal, pause): with pause, freezes game time. Zooms out to
//   the whole map, shows "talk_move_hero" in the guide's bubble and waits
//   for it to be dismissed, then drags the hand from the hero to goal until
//   the player gives the hero any move order (its motor's onMove; the
//   destination is not compared with goal). Then the hand is off, game time
//   released when it was frozen here, and the routine ends when the hero
//   stands. A hero gone, switched off or without a motor ends the step with
//   everything released (logged).
// - UseSkillHero(hero, skillButton, goal): zooms out, freezes game time,
//   fixes the hero's active skill on goal (a drop out of its range of goal
//   does not take effect and the fixed point stays for the next try) and
//   drags the hand from the skill button to goal until the player drops the
//   skill anywhere (actionStart, which stays set and only records). Then the
//   hand is off and game time released.
// Frame loop only.

#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/Hand.h"

namespace lw {

class GamePlay_Tutorials_HeroGuide final : public Component, public GamePlay_Tutorials_HeroHandle {
public:
    Handle<Hand> hand;

    Routine MoveHero(GameObject* hero, Vector3 goal, bool pause) override;
    Routine UseSkillHero(GameObject* hero, GameObject* skillButton, Vector3 goal);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<GamePlay_Tutorials_HeroGuide>& f) {
        f.Field("hand", &GamePlay_Tutorials_HeroGuide::hand);
    }

private:
    static Routine IEMoveHero(Handle<Hand> hand, Handle<GamePlay_Tutorials_CharacterHandle> talk, ObjectHandle hero,
                              Vector3 goal, bool pause);
    static Routine IEUseSkillHero(Handle<Hand> hand, ObjectHandle hero, ObjectHandle skillButton, Vector3 goal);

    Handle<GamePlay_Tutorials_CharacterHandle> m_characterHandle;
};

} // namespace lw
