/*
 * Leads the player through a hero's first move and skill. IEAction awaits its parts strictly in
 * turn: IEMoveHero waits for the hero and guides him, IESummonEnemies fills the enemies list, and
 * IEUseSkillHero aims at a survivor from that list. The guided gestures themselves are done by the
 * hero guide that Start stores in m_heroHandle; without it the remaining parts still run. Heroes,
 * enemies and boards are held by handle across waits, because they can be destroyed in between.
 */
#include "scripts/GamePlay_Tutorial_Map3.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "battle/map/Inviroment.h"
#include "battle/map/Map.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/SavePrefs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scripts/Bush.h"
#include "scripts/GamePlay_Tutorials_HeroGuide.h"
#include "scripts/TutorialLog.h"
#include "scripts/TutorialPieces.h"
#include "shell/BoardIntroduceHero.h"

namespace lw {

namespace {
constexpr const char* kMap3Script = "map3";

// Slots are numbered from 1 here, so slot 2 needs a table of at least 2 entries; a shorter table
// gives null before the slot is looked up.
HeroUI* Map3HeroSlot() {
    return HeroTable::GetHeroUIs().size() >= size_t(GamePlay_Tutorial_Map3::kHeroSlot)
               ? HeroTable::GetHeroUI(GamePlay_Tutorial_Map3::kHeroSlot)
               : nullptr;
}

// Also false while the slot itself is missing, so a wait on this lasts until both the slot and its
// hero exist.
bool Map3SlotHoldsHero() {
    const HeroUI* slot = Map3HeroSlot();
    return slot && slot->hero.Get();
}
} // namespace

bool GamePlay_Tutorial_Map3::Applies() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == kStage &&
           SavePrefs::GetInt(kSkipKey, 0) != 1;
}

void GamePlay_Tutorial_Map3::Start() {
    if (!Applies())
        return;
    if (GameObject* tutorial = BattleTutorial())
        m_heroHandle = Handle<GamePlay_Tutorials_HeroGuide>(tutorial->GetComponent<GamePlay_Tutorials_HeroGuide>());
    StartCoroutine(IEAction());
}

Routine GamePlay_Tutorial_Map3::IEAction() {
    co_await WaitEndOfFrame{};
    const GameObject* mark = Inviroment::GetObject("PosMoveHeroTutorial");
    if (!mark)
        LW_LOG_WARN("the bear's stage lesson has no \"PosMoveHeroTutorial\"; the hero is sent where he stands");
    const Vector3 goal = mark ? mark->transform().position() : Vector3{};
    // Has to come before IEMoveHero, whose first wait would go on for as long as there is no slot.
    if (!Map3HeroSlot()) {
        LW_LOG_WARN("the bear's stage lesson has no second hero slot; it ends");
        LogTutorialDone(kMap3Script);
        co_return;
    }
    co_await IEMoveHero(goal);
    LogTutorialStep(kMap3Script, 3);
    co_await IESummonEnemies();
    co_await WaitForSeconds{5};
    GameObject* alive = nullptr;
    // Takes the first enemy, in order of release, that is still present, active and living.
    // Handles of destroyed enemies give null and are passed over.
    for (const ObjectHandle& h : enemies) {
        GameObject* e = h.Get();
        const Base_Healthy* hp = e && e->activeInHierarchy() ? e->GetComponent<Base_Healthy>() : nullptr;
        if (hp && hp->IsLife()) {
            alive = e;
            break;
        }
    }
    if (alive) {
        LogTutorialStep(kMap3Script, 4);
        // The position is passed by value, so the skill is aimed at where the enemy stands now and
        // the goal does not follow it during the later waits.
        co_await IEUseSkillHero(alive->transform().position());
    } else {
        LW_LOG_INFO("the bear's stage lesson skips the skill: every enemy called for it is gone");
    }
    LogTutorialDone(kMap3Script);
}

Routine GamePlay_Tutorial_Map3::IEMoveHero(Vector3 goal) {
    co_await WaitUntil(&Map3SlotHoldsHero);
    ObjectHandle hero = Map3HeroSlot() ? Map3HeroSlot()->hero : ObjectHandle{};
    co_await WaitForSeconds{0.5f};
    LogTutorialStep(kMap3Script, 1);
    if (Bush* bush = Bush::Instance())
        bush->Shake();
    if (GamePlay_Tutorials_HeroGuide* guide = m_heroHandle.Get())
        co_await guide->MoveHero(hero.Get(), goal, true);
    else
        LW_LOG_WARN("the bear's stage lesson has no hero guide; the move is not shown");
    if (Bush* bush = Bush::Instance())
        bush->Idle();
    co_await WaitForSeconds{3};

    LogTutorialStep(kMap3Script, 2);
    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    GameObject* board = controller ? controller->OpenBoard("BoardIntroduceHero") : nullptr;
    BoardIntroduceHero* introduce = board ? board->GetComponent<BoardIntroduceHero>() : nullptr;
    const GameObject* h = hero.Get();
    const Hero_Data* data = h ? h->GetComponent<Hero_Data>() : nullptr;
    if (introduce && data && data->database) {
        introduce->Setup(data->database->heroID);
        ObjectHandle shown(board);
        // The handle lets the wait end when the board is destroyed as well as when it is switched
        // off.
        co_await WaitUntil([&shown] {
            const GameObject* b = shown.Get();
            return !b || !b->activeInHierarchy();
        });
    } else {
        LW_LOG_WARN("the bear's stage lesson cannot show the hero board");
    }
    // Reached whether or not the board was shown, so a missing board does not stop the skill
    // button from being turned on.
    if (HeroUI* slot = Map3HeroSlot())
        slot->ActiveSkillUI(true);
}

Routine GamePlay_Tutorial_Map3::IESummonEnemies() {
    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (!roads || roads->empty() || !spawner) {
        LW_LOG_WARN("the bear's stage lesson has no road to call its enemies onto");
        co_return;
    }
    // Spawner and roads are fetched anew on each pass because a wait lies between passes; a pass
    // that finds none still waits its gap. 20 passes of 0.4 s take about 8 s, so with the 5 s in
    // IEAction the first enemy has been out about 13 s when survivors are looked for.
    for (int k = 0; k < kEnemies; ++k) {
        GamePlay_SpawnEnemies* s = GamePlay_SpawnEnemies::Instance();
        const std::vector<Road>* ways = Map::GetWays(WayType::normal, MovementType::road);
        // An empty road is ruled out first, as there would be no lane to draw and road[lane] would
        // be out of bounds.
        if (s && ways && !ways->empty() && !(*ways)[0].empty()) {
            const Road& road = (*ways)[0];
            const int lane = Random::Game().Range(0, int(road.size()));
            const Lane& points = road[size_t(lane)];
            if (GameObject* e =
                    s->ReleaseEnemy(enemySummon, road, lane, 0, points.empty() ? Vector3{} : points.front(), "lesson"))
                enemies.emplace_back(e);
        }
        co_await WaitForSeconds{kEnemyGap};
    }
}

Routine GamePlay_Tutorial_Map3::IEUseSkillHero(Vector3 goal) {
    if (HeroUI* slot = Map3HeroSlot())
        slot->ActiveSkillUI(true);
    co_await WaitUntil(&Map3SlotHoldsHero);
    HeroUI* slot = Map3HeroSlot();
    ObjectHandle hero = slot ? slot->hero : ObjectHandle{};
    const GameObject* h = hero.Get();
    const Base_Healthy* hp = h ? h->GetComponent<Base_Healthy>() : nullptr;
    // A dead hero has his revival cut short before the guide is called. The 1 s pause follows even
    // when the slot has no reborn manager.
    if (hp && !hp->IsLife()) {
        if (HeroUI_Reborn* reborn = slot->rebornManager.Get())
            reborn->SkipReborn();
        co_await WaitForSeconds{1};
    }
    // Slot and hero are read again, since the pause above may have changed either of them.
    slot = Map3HeroSlot();
    hero = slot ? slot->hero : ObjectHandle{};
    HeroSkillUI_SkillManager* skill = slot ? slot->skillManager.Get() : nullptr;
    GamePlay_Tutorials_HeroGuide* guide = m_heroHandle.Get();
    if (guide && skill)
        co_await guide->UseSkillHero(hero.Get(), skill->gameObject(), goal);
    else
        LW_LOG_WARN("the bear's stage lesson has no guide or skill button for the skill");
    co_await WaitForSeconds{2};
}

} // namespace lw
