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

#include <string>
#include <utility>
#include <vector>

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

    // Where the hand points now, as a path (empty when it points at nothing named).
    std::string Pointed() const {
        const auto hints = Events("tutorial_hint");
        return hand->gameObject()->activeSelf() && !hints.empty() ? hints.back()["path"].get<std::string>() : "";
    }

    // The player taps what the hand points at, `taps` times.
    void Follow(int taps) {
        const std::string path = Pointed();
        ASSERT_FALSE(path.empty()) << "the hand points at nothing";
        for (int i = 0; i < taps; ++i) {
            DriveResult r = driver.Tap(path);
            ASSERT_TRUE(r) << path << ": " << r.message;
            driver.Step();
        }
    }

    // The player taps what the hand points at until the hand moves on
    // (or the step ends); the paths pointed at, in order.
    std::vector<std::string> FollowAll(const bool& ended) {
        std::vector<std::string> pointed;
        for (int frame = 0; frame < 60 * 20 && !ended; ++frame) {
            const std::string path = Pointed();
            if (!path.empty()) {
                if (pointed.empty() || pointed.back() != path)
                    pointed.push_back(path);
                DriveResult r = driver.Tap(path);
                if (!r)
                    ADD_FAILURE() << path << ": " << r.message;
            }
            driver.Step();
        }
        return pointed;
    }

    GameObject* tutorial = nullptr;
    GamePlay_Tutorials_CharacterHandle* talk = nullptr;
    Hand* hand = nullptr;
};

} // namespace lw::test
