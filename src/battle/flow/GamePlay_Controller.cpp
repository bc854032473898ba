/*
 * Runs a battle's pauses, boards and slow motion, and carries it from its last moment to its
 * result. Both a victory and running out of lives go through CallEndGame, which starts IEEndGame
 * once; after a delay that picks the ending by game mode. A normal battle goes to Victory or
 * Defeat, while tournament and arena battles upload a record and continue in OnUploaded on the
 * answer or the timeout. These endings all finish in Finish, which sets the flag EndSequenceDone
 * reads.
 */
#include "battle/flow/GamePlay_Controller.h"

#include "battle/hud/GamePlay_UIs.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "battle/state/GamePlay_State.h"
#include "battle/state/IBattleServices.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "data/HeroDatabase.h"
#include "data/IOnlineServices.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "data/RewardsVictory.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/SceneInstance.h"

#include <utility>
#include <vector>

namespace lw {

namespace {

// Heroes without a definition are logged and left out, so the list can be shorter than heroesUsed.
std::vector<std::pair<HeroID, int>> HeroesWithSkins() {
    std::vector<std::pair<HeroID, int>> list;
    for (HeroID id : GameSetup::heroesUsed()) {
        const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id);
        if (!hero) {
            LW_LOG_ERROR("a hero taken into the battle has no definition: " + std::to_string(int(id)));
            continue;
        }
        list.emplace_back(id, hero->skinIndex());
    }
    return list;
}

} // namespace

GamePlay_Controller* GamePlay_Controller::Instance() {
    return SceneInstance<GamePlay_Controller>::Get();
}

// Also false while there is no controller, so a caller cannot tell "not finished" from "no battle"
// by this alone.
bool GamePlay_Controller::EndSequenceDone() {
    GamePlay_Controller* c = Instance();
    return c && c->m_endSequenceDone;
}

// The tests run from worst to best, and each limit belongs to the better result. With
// healthyFor2Star 10 and startLives 20, 9 lives give 1 star, 10 to 19 give 2, and 20 give 3.
int GamePlay_Controller::Stars(int livesLeft, int healthyFor2Star, int startLives) {
    if (livesLeft < healthyFor2Star)
        return 1;
    if (livesLeft < startLives)
        return 2;
    return 3;
}

void GamePlay_Controller::Awake() {
    SceneInstance<GamePlay_Controller>::Set(this);
    // Either component may be absent; the handle then stays null, and each use below checks it and
    // skips that part.
    m_gamePlay_State = Handle<GamePlay_State>(gameObject()->GetComponent<GamePlay_State>());
    m_gamePlay_UIs = Handle<GamePlay_UIs>(gameObject()->GetComponent<GamePlay_UIs>());
    if (GamePlay_EquipmentCollection* collection = gameObject()->GetComponent<GamePlay_EquipmentCollection>())
        collection->showAsked.Add(this, [this] { OpenBoard("BoardEquipmentCollection"); });
    FollowLives();
}

// The data may join the object after the controller woke; Start looks again.
void GamePlay_Controller::FollowLives() {
    // Awake and Start both come here, and m_followsLives keeps the handler from being added a
    // second time.
    GamePlay_Data* data = m_followsLives ? nullptr : gameObject()->GetComponent<GamePlay_Data>();
    if (!data)
        return;
    m_followsLives = true;
    data->healthyOut.Add(this, [this] { CallEndGame(false); });
}

void GamePlay_Controller::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_Controller>::Clear(this);
}

void GamePlay_Controller::Start() {
    FollowLives();
    BattleServices().LogEventPlayGame(GameSetup::stageSelect);
    // The attempt is counted when the battle starts, so one abandoned before its end still counts.
    if (GameSetup::gameMode == GameMode::tournament) {
        TournamentType type = OnlineServices().tournamentType();
        GameDatas::SetCountPlayTournament(type, GameDatas::GetCountPlayTournament(type) + 1);
    }
}

// Each step here has its reverse in ResumeGame. A step added to one needs its counterpart in the
// other, or the battle resumes with it still in force.
void GamePlay_Controller::PauseGame() {
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsPauseGame(true);
    if (GamePlay_UIs* ui = m_gamePlay_UIs.Get()) {
        ui->SetActiveUI(false);
        ui->OpenBoardSettings(true);
    }
    BattleServices().PauseAudio();
}

void GamePlay_Controller::ResumeGame() {
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsPauseGame(false);
    if (GamePlay_UIs* ui = m_gamePlay_UIs.Get()) {
        ui->SetActiveUI(true);
        ui->OpenBoardSettings(false);
    }
    BattleServices().UnPauseAudio();
}

GameObject* GamePlay_Controller::OpenBoard(std::string_view boardName) {
    GamePlay_State* s = m_gamePlay_State.Get();
    GamePlay_UIs* ui = m_gamePlay_UIs.Get();
    // Both states are read before they are changed below, so a failed opening can put back exactly
    // what was there, including a pause that was already on.
    bool wasPaused = s && s->IsPauseGame();
    bool wasShowingUI = ui && ui->ActiveUI();
    if (s)
        s->SetIsPauseGame(true);
    if (ui)
        ui->SetActiveUI(false);
    GameObject* board = BattleServices().OpenAndReturnBoard(boardName);
    // A board the scene does not hold never opens, so nothing would ever
    // close it: the battle goes on as it was.
    if (!board) {
        if (s)
            s->SetIsPauseGame(wasPaused);
        if (ui)
            ui->SetActiveUI(wasShowingUI);
    }
    return board;
}

void GamePlay_Controller::CloseBoard(const std::string& boardName) {
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsPauseGame(false);
    if (GamePlay_UIs* ui = m_gamePlay_UIs.Get())
        ui->SetActiveUI(true);
    BattleServices().CloseBoard(boardName);
}

void GamePlay_Controller::SlowMotion(float time) {
    // An earlier run still waiting would switch slow motion off in the middle of the new one, so
    // it is stopped and the full time starts again.
    if (m_slowMotion)
        StopCoroutine(m_slowMotion);
    m_slowMotion = StartCoroutine(IESlowMotion(time));
}

Routine GamePlay_Controller::IESlowMotion(float time) {
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsSlowMotion(true);
    // Measured in real seconds, so the slowed game clock does not stretch the effect.
    co_await WaitForSecondsRealtime{time};
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsSlowMotion(false);
}

void GamePlay_Controller::PlayAgain() {
    BattleServices().ReloadScene();
}

// The first result stands: if the lives run out after a victory was called, the second call
// returns at once. m_victory keeps the result for OnUploaded, which runs long after the
// coroutine's own parameter is out of reach.
void GamePlay_Controller::CallEndGame(bool victory) {
    if (callEndGame)
        return;
    callEndGame = true;
    m_victory = victory;
    StartCoroutine(IEEndGame(victory));
}

Routine GamePlay_Controller::IEEndGame(bool victory) {
    BattleServices().PlayMusicStatic("");
    // The two waits run on game time, 5 seconds in all, with the battle UI hidden after the first
    // 3. The pause has to come after both, since it would hold a game-time wait.
    co_await WaitForSeconds{3};
    if (GamePlay_UIs* ui = m_gamePlay_UIs.Get())
        ui->SetActiveUI(false);
    co_await WaitForSeconds{2};
    if (GamePlay_State* s = m_gamePlay_State.Get())
        s->SetIsPauseGame(true);
    switch (GameSetup::gameMode) {
    case GameMode::normal:
        BattleServices().PauseAudio();
        if (victory)
            Victory();
        else
            Defeat();
        break;
    case GameMode::tournament:
        BattleServices().PauseAudio();
        UpdateTournament();
        break;
    case GameMode::arena:
        BattleServices().PauseAudio();
        UpdateArena();
        break;
    // Other modes show no result board here; the battle is only marked as finished.
    default:
        Finish(victory, 0);
        break;
    }
}

void GamePlay_Controller::Victory() {
    const int stage = GameSetup::stageSelect;
    const GameLevel level = GameSetup::gameLevel;
    const int stars =
        Stars(GamePlay_Data::Healthy(), GameSetup::GetHealthyFor2Star(level), GameSetup::GetHealthy(level));

    // The result and everything it grants land in one commit: a kill or a
    // failed write leaves all of it or none, so a lost result is won again
    // whole on a replay (the one-time gifts included).
    PrefBatch batch;
    const GamePlay_EquipmentCollection::Inventory& collected = GamePlay_EquipmentCollection::GetData();
    bool anyCollected = false;
    for (const auto& [hero, items] : collected) {
        for (const EquipmentRecord& item : items) {
            anyCollected = true;
            if (hero)
                hero->AddEquipment(item);
        }
    }
    // Stage 19 introduces equipment: a win with nothing picked up still gives
    // one armor (on every such win, replays included).
    if (stage == 19 && !anyCollected) {
        std::vector<HeroID> heroes = GameSetup::heroesUsed();
        // With no heroes recorded for the battle, the armor goes to the hero with ID 1.
        HeroID first = heroes.empty() ? HeroID(1) : heroes.front();
        if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(first))
            hero->AddEquipment(EquipmentRecord{EquipmentID::armor, 1, 1, false});
        else
            LW_LOG_ERROR("the stage-19 armor has no hero to go to");
    }

    BattleServices().OpenAndReturnBoard("BoardVictory");

    // Read before SetStarsStage below, which would otherwise hide whether three stars are new for
    // this stage and level.
    const int starsBefore = GameDatas::GetStarsStage(stage, level);
    GameDatas::SetStageCurrent(stage + 1);
    GameDatas::SetStarsStage(stage, level, stars);

    std::vector<std::unique_ptr<Gift>> gifts;
    std::vector<std::unique_ptr<Gift>> giftsOneTime;
    if (const RewardsVictory* rewards = ResourcesData::GetRewardsVictory(stage)) {
        gifts = rewards->GetGifts(level, stars, false);
        giftsOneTime = rewards->GetGiftsVictoriesOneTime(level);
        // The one-time gifts come with the first three-star win: from 2 stars before to 3 now they
        // are granted, from 3 to 3 they are not. They are cloned because gifts owns its entries,
        // while giftsOneTime is still passed whole to the board.
        if (starsBefore <= 2 && stars == 3)
            for (const auto& g : giftsOneTime)
                gifts.push_back(g->CloneGift());
    }
    // Only this list is granted. giftsOneTime goes to the board and the listeners for display, so
    // using it here as well would pay those gifts twice.
    for (const auto& g : gifts)
        UseGift(*g, "victory");
    BattleServices().SetupBoardVictory(stars, gifts, giftsOneTime);
    victoryShown.Invoke(stars, gifts, giftsOneTime);

    BattleServices().PlaySound("victory");
    QuestValue::AddCountStageWin();
    // Comes after the last grant, so that equipment, stars, gifts and the win count share one
    // commit. A failure is only logged: the board is already open, and the battle still finishes
    // below.
    if (!batch.Commit())
        LW_LOG_ERROR("the victory on stage " + std::to_string(stage) +
                     " could not be stored; nothing of it was kept, a replay wins it again");
    BattleServices().LogEventWinGame(stage);
    Finish(true, stars);
}

void GamePlay_Controller::Defeat() {
    BattleServices().OpenAndReturnBoard("BoardDefeat");
    BattleServices().PlaySound("defeat");
    BattleServices().LogEventDefeatGame(GameSetup::stageSelect, GamePlay_Data::WaveCurrent());
    Finish(false, 0);
}

// The player and the battle's result, common to the tournament and arena records.
namespace {
// Works for any record type that has these fields under the same names. A player without an ID is
// sent with an empty one.
template <class Record> void FillUploadRecord(Record& record) {
    record.heroesRankUsed = HeroesWithSkins();
    record.id = GameDatas::playerID().value_or(std::string());
    record.playerName = GameDatas::playerName();
    record.vipLevel = GameDatas::playerLevel();
    record.countryCode = GameDatas::national();
    record.wave = GamePlay_Data::WaveCurrent();
    record.time = GamePlay_Data::DurationPlay();
}
} // namespace

void GamePlay_Controller::UpdateTournament() {
    TournamentRankData record;
    FillUploadRecord(record);
    record.gem = GameDatas::Gem();
    record.crystal = GameDatas::Crystal();
    // Cleared before the timeout and the upload start. Clearing it afterwards could wipe out an
    // answer that came during the call, and the result would be handled twice.
    m_uploadAnswered = false;
    StartCoroutine(IEUploadTimeout());
    // The answer may arrive after the scene and this controller are gone; the handle then reads
    // null and the answer is dropped, where a captured this would dangle.
    Handle<GamePlay_Controller> self(this);
    BattleServices().UploadMineData(record, OnlineServices().tournamentType(), [self](bool success) {
        if (GamePlay_Controller* c = self.Get())
            c->OnUploaded(success);
    });
}

// Takes the same route as UpdateTournament, with the timeout racing the answer, but the record
// carries no gem or crystal totals.
void GamePlay_Controller::UpdateArena() {
    ArenaRoomPlayerData record;
    FillUploadRecord(record);
    m_uploadAnswered = false;
    StartCoroutine(IEUploadTimeout());
    Handle<GamePlay_Controller> self(this);
    BattleServices().PostData(record, [self](bool success) {
        if (GamePlay_Controller* c = self.Get())
            c->OnUploaded(success);
    });
}

// The service may never answer; the battle still shows its result board.
Routine GamePlay_Controller::IEUploadTimeout() {
    // Real time is needed because IEEndGame has already paused the game, and a game-time wait
    // would not run out.
    co_await WaitForSecondsRealtime{kUploadTimeout};
    if (!m_uploadAnswered) {
        LW_LOG_WARN("the result upload did not answer in time");
        OnUploaded(false);
    }
}

void GamePlay_Controller::OnUploaded(bool success) {
    // Whichever comes first, the answer or the timeout, decides. A success arriving after the
    // timeout is ignored, so the board opens once and keeps showing the failure.
    if (m_uploadAnswered)
        return;
    m_uploadAnswered = true;
    BattleServices().OpenAndReturnBoard("BoardUpdateTournament");
    BattleServices().SetupBoardUpdateTournament(success, GamePlay_Data::WaveCurrent(), GamePlay_Data::DurationPlay());
    uploadShown.Invoke(success, GamePlay_Data::WaveCurrent(), GamePlay_Data::DurationPlay());
    // Uploaded battles are not rated, so stars is 0 even when m_victory is true.
    Finish(m_victory, 0);
}

void GamePlay_Controller::Finish(bool victory, int stars) {
    if (EventLog::Enabled())
        EventLog::Record("battle_end", {{"victory", victory},
                                        {"stars", stars},
                                        {"wave", GamePlay_Data::WaveCurrent()},
                                        {"maxWave", GamePlay_Data::MaxWave()},
                                        {"lives", GamePlay_Data::Healthy()},
                                        {"time", GamePlay_Data::DurationPlay()}});
    // Set whether or not the event log is enabled, and last, so whoever sees it finds the result
    // already recorded.
    m_endSequenceDone = true;
}

} // namespace lw
