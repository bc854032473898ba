#pragma once
// The battle controller: pauses and resumes the battle, opens boards over a
// paused battle, runs slow motion, and ends the battle exactly once.
//
// Contract
// - Instance is the running battle's controller from its Awake until it is
//   destroyed. It shares the battle root with GamePlay_State, GamePlay_UIs,
//   GamePlay_Data and GamePlay_SpawnEnemies and takes them from there.
// - Start (first frame) logs "play_game" for the stage and, in tournament
//   mode, counts one more game of the selected tournament kind.
// - It follows the lives of the GamePlay_Data on its object: lives run out
//   (healthyOut) is CallEndGame(false).
// - CallEndGame: only the first call counts. The end routine fades the music
//   out, waits 3 s of game time, hides the HUD, waits 2 s of game time (so a
//   board opened meanwhile delays it and double speed halves it), pauses the
//   battle and runs the ending of the mode: Victory or Defeat in normal mode,
//   the result upload in tournament and arena mode, nothing in any other.
// - The upload's result board opens from the upload's answer or, when none
//   comes within kUploadTimeout seconds of real time, with success false; an
//   answer after that is ignored.
// - When the ending has run, "battle_end" is recorded (victory, stars, wave,
//   time) and EndSequenceDone turns true.
// - OpenBoard pauses the battle and hides the HUD under the board it
//   returns; a board the scene does not hold opens nothing (null) and
//   leaves the pause and the HUD as they were.
// - Stars: 1 when fewer lives are left than the two-star threshold, 2 when
//   fewer than the starting lives, else 3.
// - A victory stores its equipment, progress, stars, gifts and quest count
//   in one batch of the store: all of it lands, or none (and then a replay
//   grants it again, the one-time gifts included).
// - A battle whose stage has no waves (a content fault) ends at once as a
//   defeat, logged: it never counts as won.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class GameObject;
class GamePlay_State;
class GamePlay_UIs;

class Gift;

class GamePlay_Controller final : public Component {
public:
    static constexpr float kUploadTimeout = 20;

    static GamePlay_Controller* Instance();

    // The ending has run to its board (the battle is over for good).
    static bool EndSequenceDone();
    static int Stars(int livesLeft, int healthyFor2Star, int startLives);

    bool callEndGame = false;

    void PauseGame();
    void ResumeGame();
    GameObject* OpenBoard(std::string_view boardName);
    void CloseBoard(const std::string& boardName);
    void SlowMotion(float time);
    // The result boards show what these announce, right after the board
    // opened: a won battle's stars, the gifts granted and the one-time gifts
    // of a first three-star clear; a tournament or arena battle's upload
    // (whether it was stored), the wave reached and the seconds played.
    Signal<int, const std::vector<std::unique_ptr<Gift>>&, const std::vector<std::unique_ptr<Gift>>&> victoryShown;
    Signal<bool, int, double> uploadShown;

    void CallEndGame(bool victory);
    void PlayAgain();

    void Victory();
    void Defeat();
    void UpdateTournament();
    void UpdateArena();

    bool endSequenceDone() const { return m_endSequenceDone; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine IESlowMotion(float time);
    Routine IEEndGame(bool victory);
    Routine IEUploadTimeout();
    void OnUploaded(bool success);
    void Finish(bool victory, int stars);
    void FollowLives();

    RoutineHandle m_slowMotion;
    Handle<GamePlay_State> m_gamePlay_State;
    Handle<GamePlay_UIs> m_gamePlay_UIs;
    bool m_victory = false;
    bool m_uploadAnswered = false;
    bool m_endSequenceDone = false;
    bool m_followsLives = false;
};

} // namespace lw
