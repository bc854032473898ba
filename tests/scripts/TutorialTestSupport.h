#pragma once
// The real battle scene of the towers' fixture with the lessons' talk and
// pointer laid on its HUD.

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/CharacterTalk.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/Hand.h"
#include "scripts/ScriptComponents.h"
#include "scripts/TextRuner.h"
#include "shell/TimeGame.h"
#include "towers/TowerTestSupport.h"

#include <utility>

namespace lw::test {

class TutorialBattleTest : public TowerBattleTest {
protected:
    TutorialBattleTest() {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        Install();
        StartBattle();
        tutorial = Templates::Instantiate("scripts/Tutorial", driver.Find("GamePlay/HUD"));
        driver.Step();
        EXPECT_NE(tutorial, nullptr);
        talk = tutorial ? tutorial->GetComponent<GamePlay_Tutorials_CharacterHandle>() : nullptr;
        hand = driver.FindComponent<Hand>("GamePlay/HUD/Tutorial/Hand");
        EXPECT_NE(talk, nullptr);
        EXPECT_NE(hand, nullptr);
    }

    // Runs a lesson step on the tutorial's object; `ended` turns true when it ends.
    void Run(Routine step, bool& ended) {
        ended = false;
        tutorial->GetComponent<GamePlay_Tutorials_CharacterHandle>()->StartCoroutine(IEAwait(std::move(step), &ended));
    }

    // The battle frozen as a lesson freezes it.
    static void Freeze() { TimeGame::SetTimeScale(0); }

    static Routine IEAwait(Routine step, bool* ended) {
        co_await step;
        *ended = true;
    }

    GameObject* tutorial = nullptr;
    GamePlay_Tutorials_CharacterHandle* talk = nullptr;
    Hand* hand = nullptr;
};

} // namespace lw::test
