/*
 * Runs the first battle as one long coroutine that alternates guided player actions, staged dragon
 * attacks and waves. Awake either collects the guide pieces or switches the set pieces off, and
 * Start launches IEAction when the lesson applies. IEAction steers the battle through canCallWave,
 * canEndGame and the freeze, and awaits helper routines for the hero, wave and dragon parts.
 * Helpers that lack an object log and return instead of stopping the sequence, because IEAction
 * must reach its last step to let the battle end.
 */
#include "scripts/GamePlay_Tutorial_Map1.h"

#include "battle/MusketeersManager.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IMovement.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "battle/map/Inviroment.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/SavePrefs.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/GamePlay_Tutorials_HeroGuide.h"
#include "scripts/GamePlay_Tutorials_NextWave.h"
#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "scripts/Ghidorad.h"
#include "scripts/TutorialBattle.h"
#include "scripts/TutorialPieces.h"
#include "shell/LanguageManager.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

#include <optional>
#include <string>

namespace lw {

namespace {

// An empty result makes the caller's "if (auto at = ...)" skip the move or skill while the
// sequence carries on.
std::optional<Vector3> Map1Marker(std::string_view name) {
    if (const GameObject* o = Inviroment::GetObject(name))
        return o->transform().position();
    LW_LOG_ERROR("the first map has no \"" + std::string(name) + "\"; the lesson skips its step");
    return std::nullopt;
}

TowerPoint* Map1Point(std::string_view name) {
    TowerPointManager* points = TowerPointManager::Instance();
    TowerPoint* point = points ? points->GetTowerPoint(name) : nullptr;
    if (!point)
        LW_LOG_ERROR("the first map has no tower point \"" + std::string(name) + "\"; the lesson skips its build");
    return point;
}

void Map1CanCallWave(bool value) {
    if (GamePlay_SpawnEnemies* spawn = GamePlay_SpawnEnemies::Instance())
        spawn->canCallWave = value;
}

} // namespace

bool GamePlay_Tutorial_Map1::Applies() {
    // Only a stored 1 turns the lesson off; an absent key reads as 0 and leaves it on.
    return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 1 &&
           SavePrefs::GetInt(kSkipKey, 0) != 1;
}

void GamePlay_Tutorial_Map1::Awake() {
    if (!Applies()) {
        for (const ObjectHandle& piece : setPieces)
            if (GameObject* o = piece.Get())
                o->SetActive(false);
        return;
    }
    GameObject* pieces = BattleTutorial();
    // The handles then stay empty while Start still launches the script, so each use of them in
    // the steps has to test for null.
    if (!pieces)
        return;
    heroHandle = Handle<GamePlay_Tutorials_HeroGuide>(pieces->GetComponent<GamePlay_Tutorials_HeroGuide>());
    towerHandle = Handle<GamePlay_Tutorials_TowerHandle>(pieces->GetComponent<GamePlay_Tutorials_TowerHandle>());
    nextWave = Handle<GamePlay_Tutorials_NextWave>(pieces->GetComponent<GamePlay_Tutorials_NextWave>());
    characterHandle =
        Handle<GamePlay_Tutorials_CharacterHandle>(pieces->GetComponent<GamePlay_Tutorials_CharacterHandle>());
}

void GamePlay_Tutorial_Map1::Start() {
    if (Applies())
        StartCoroutine(IEAction());
}

// The number is only recorded; the order of the lesson comes from the code in IEAction, not from
// this value.
void GamePlay_Tutorial_Map1::Step(int step) {
    EventLog::Record("tutorial_step", {{"script", kScript}, {"step", step}});
}

// Gives the order and returns at once, with no guide, revival or waiting, so step 16 can offer the
// wave while the hero is still walking.
void GamePlay_Tutorial_Map1::MoveHero(Vector3 goal) {
    const HeroUI* slot = HeroTable::GetHeroUI(1);
    GameObject* hero = slot ? slot->hero.Get() : nullptr;
    if (IMovement* movement = hero ? hero->GetComponent<IMovement>() : nullptr)
        movement->SetDestination(goal, nullptr, 1);
    else
        LW_LOG_ERROR("the lesson finds no hero to move");
}

// The dragon's routine is already running when its handle arrives here; this polls until it has
// ended, which keeps the script from overlapping the attack.
Routine GamePlay_Tutorial_Map1::IEDragon(RoutineHandle running) {
    co_await WaitWhile([this, running] { return IsRunning(running); });
}

Routine GamePlay_Tutorial_Map1::IENextWave() {
    if (GamePlay_Tutorials_NextWave* wave = nextWave.Get())
        co_await wave->NextWave(true);
    else
        LW_LOG_ERROR("the lesson has no wave hint; the wave is left to the player");
}

Routine GamePlay_Tutorial_Map1::IEWaitForHero() {
    // Polling every 0.1 s for at most 30 s gives about 300 checks. Running out of time is not
    // reported, so callers must test the slot again afterwards.
    for (float waited = 0; !(HeroTable::GetHeroUI(1) && HeroTable::GetHeroUI(1)->hero.Get()) && waited < kHeroWait;
         waited += kHeroPoll)
        co_await WaitForSeconds{kHeroPoll};
}

Routine GamePlay_Tutorial_Map1::IEMoveHero(Vector3 goal) {
    co_await IEWaitForHero();
    HeroUI* slot = HeroTable::GetHeroUI(1);
    ObjectHandle hero = slot ? slot->hero : ObjectHandle{};
    if (!hero.Get()) {
        LW_LOG_ERROR("the lesson finds no hero in the first slot; it skips the hero move");
        co_return;
    }
    const Base_Healthy* health = hero.Get()->GetComponent<Base_Healthy>();
    // A hero without a health component is treated as alive. A living hero costs a 0.5 s pause, a
    // fallen one 1.5 s in total after the revival.
    if (!health || health->IsLife()) {
        co_await WaitForSeconds{0.5f};
    } else {
        if (HeroUI_Reborn* reborn = slot->rebornManager.Get())
            reborn->SkipReborn();
        co_await WaitForSeconds{1};
        co_await WaitForSeconds{0.5f};
    }
    // The hero is tested again because it may have gone during the pauses above. The closing 2 s
    // pass even when the guided move is skipped.
    if (GamePlay_Tutorials_HeroGuide* guide = heroHandle.Get(); guide && hero.Get())
        co_await guide->MoveHero(hero.Get(), goal, false);
    co_await WaitForSeconds{2};
}

Routine GamePlay_Tutorial_Map1::IEUseSkillHero(Vector3 goal) {
    HeroUI* slot = HeroTable::GetHeroUI(1);
    if (!slot) {
        LW_LOG_ERROR("the lesson finds no first hero slot; it skips the skill");
        co_return;
    }
    // The skill button is switched on before the wait for the hero, so it stays on even if the
    // guided cast is skipped later.
    slot->ActiveSkillUI(true);
    co_await IEWaitForHero();
    // The slot pointer from before the wait may be stale, so it is fetched again; the same happens
    // after the revival pause below.
    slot = HeroTable::GetHeroUI(1);
    ObjectHandle hero = slot ? slot->hero : ObjectHandle{};
    if (!hero.Get()) {
        LW_LOG_ERROR("the lesson finds no hero in the first slot; it skips the skill");
        co_return;
    }
    const Base_Healthy* health = hero.Get()->GetComponent<Base_Healthy>();
    if (health && !health->IsLife()) {
        if (HeroUI_Reborn* reborn = slot->rebornManager.Get())
            reborn->SkipReborn();
        co_await WaitForSeconds{1};
    }
    slot = HeroTable::GetHeroUI(1);
    HeroSkillUI_SkillManager* skill = slot ? slot->skillManager.Get() : nullptr;
    if (GamePlay_Tutorials_HeroGuide* guide = heroHandle.Get(); guide && skill && hero.Get())
        co_await guide->UseSkillHero(hero.Get(), skill->gameObject(), goal);
    else
        LW_LOG_ERROR("the lesson has no skill button or hero guide; it skips the skill");
    co_await WaitForSeconds{2};
}

Routine GamePlay_Tutorial_Map1::IEAction() {
    co_await WaitEndOfFrame{};

    Step(2);
    if (TowerPointManager* points = TowerPointManager::Instance())
        points->TurnOffAll();
    Map1CanCallWave(false);
    // Held false until step 27. IEAction has no early return, and one added in between would leave
    // the battle unable to end.
    if (GamePlay_SpawnEnemies* spawn = GamePlay_SpawnEnemies::Instance())
        spawn->canEndGame = false;
    GameObject* dragonObject = Inviroment::GetObject("Ghidorad");
    m_dragon = Handle<Ghidorad>(dragonObject ? dragonObject->GetComponent<Ghidorad>() : nullptr);
    if (Ghidorad* dragon = m_dragon.Get())
        dragon->RunBack();
    else
        LW_LOG_ERROR("the first map has no dragon; the lesson goes on without it");
    // The predicate fetches the squad on each check, so a squad that disappears ends the wait
    // instead of being read through an old pointer.
    if (MusketeersManager::Instance())
        co_await WaitUntil([] {
            const MusketeersManager* squad = MusketeersManager::Instance();
            return !squad || squad->initSuccess;
        });
    else
        LW_LOG_ERROR("the first map has no musketeer squad; the lesson goes on without it");

    Step(3);
    if (auto at = Map1Marker("PosMoveHeroTutorial1"))
        co_await IEMoveHero(*at);

    Step(4);
    if (MusketeersManager* squad = MusketeersManager::Instance())
        squad->SetToNewPos();
    if (Ghidorad* dragon = m_dragon.Get())
        dragon->Hide();
    if (TowerPointManager* points = TowerPointManager::Instance()) {
        // Shown but locked, the points can be seen during the pause, and building waits for
        // OpenAll in step 5.
        points->ShowAll();
        points->LockAll();
    }
    co_await WaitForSeconds{3};

    Step(5);
    if (TowerPointManager* points = TowerPointManager::Instance())
        points->OpenAll();
    if (TowerPoint* point = Map1Point("TowerPoint (1)"); point && towerHandle.Get())
        co_await towerHandle.Get()->Build(TowerID::archer, point);
    Step(6);
    // Kept as a handle because the point is used again in step 7, after the wizard's build has
    // suspended the script. The first point needs none, being used only before its own suspension.
    Handle<TowerPoint> second(Map1Point("TowerPoint (2)"));
    if (second.Get() && towerHandle.Get())
        co_await towerHandle.Get()->Build(TowerID::wizard, second.Get());
    Step(7);
    // Uses the wizard's point again, so this build must follow step 6 for the trooper to be
    // stacked on the wizard.
    if (second.Get() && towerHandle.Get())
        co_await towerHandle.Get()->Build(TowerID::trooper, second.Get());

    Step(8);
    if (MusketeersManager* squad = MusketeersManager::Instance())
        squad->activate = true;
    // The gate has to be open before the hint that leads the player to call the wave; step 9
    // closes it again so that no further wave is called while the map empties.
    Map1CanCallWave(true);
    co_await IENextWave();

    Step(9);
    Map1CanCallWave(false);
    co_await WaitUntil([] { return GamePlay_Data::CountEnemies() <= 0; });

    Step(10);
    Map1CanCallWave(true);
    co_await IENextWave();

    Step(11);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->BlowFireFirst());

    Step(12);
    Map1CanCallWave(false);
    co_await WaitForSeconds{10};

    Step(13);
    if (auto at = Map1Marker("PosMoveHeroTutorial2"))
        co_await IEMoveHero(*at);

    Step(14);
    co_await WaitUntil([] { return GamePlay_Data::CountEnemies() <= 0; });

    Step(15);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->Apear());

    Step(16);
    // A plain order instead of IEMoveHero, so the script does not stop for the walk.
    if (auto at = Map1Marker("PosMoveHeroTutorial3"))
        MoveHero(*at);
    Map1CanCallWave(true);
    // The hint needs a wave still to come: at wave 3 of 3 it is skipped, at 2 of 3 it is shown.
    if (GamePlay_Data::WaveCurrent() < GamePlay_Data::MaxWave())
        co_await IENextWave();

    Step(17);
    // This breath is not awaited; the smash follows after one second of game time, whether or not
    // the breath has ended.
    if (Ghidorad* dragon = m_dragon.Get())
        dragon->BlowFire();
    co_await WaitForSeconds{1};
    Step(18);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->Smash());
    Step(19);
    co_await WaitForSeconds{1};
    Step(20);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->Smash());
    Step(21);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->BlowFireSlowMotion());

    Step(22);
    if (auto at = Map1Marker("PosMoveHeroTutorial4"))
        co_await IEUseSkillHero(*at);

    Step(23);
    // Step 24 plays the dragon's reaction, so the script holds here until the hit flag is set. A
    // dragon that goes away ends the wait as well.
    if (m_dragon.Get())
        co_await WaitUntil([this] {
            const Ghidorad* dragon = m_dragon.Get();
            return !dragon || dragon->hit;
        });

    Step(24);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->Hit());

    Step(25);
    // Must be paired with the release in step 26. A WaitForSeconds placed between the two would
    // not elapse, since those pauses run in game time.
    FreezeBattle(true);
    if (GamePlay_Tutorials_CharacterHandle* talk = characterHandle.Get())
        co_await talk->Talk(GamePlay_Tutorials_CharacterHandle::Character::dragon,
                            LanguageManager::GetText(kDragonText));
    else
        LW_LOG_ERROR("the lesson has no bubbles; the dragon says nothing");

    Step(26);
    FreezeBattle(false);
    if (Ghidorad* dragon = m_dragon.Get())
        co_await IEDragon(dragon->Escape());

    Step(27);
    // Comes after the awaited escape, so the battle cannot be won while the dragon is still
    // leaving.
    if (GamePlay_SpawnEnemies* spawn = GamePlay_SpawnEnemies::Instance())
        spawn->canEndGame = true;
    EventLog::Record("tutorial_done", {{"script", kScript}});
}

} // namespace lw
