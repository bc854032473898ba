/*
 * Runs a time-limited offer that pairs one hero with one tower. Activate is the single test of
 * whether the offer stands; OnBegin uses it before starting the clock, and CloseWhenOff uses it
 * again after each unlock. The countdown closes the board once the stored end is reached.
 */
#include "meta/BoardBeginer.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/TowerDatabase.h"
#include "meta/BeginerPack.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"
#include "shell/Extensions.h"

#include <chrono>

namespace lw {
namespace {

bool BoardBeginerEarlier(DateTime a, DateTime b) {
    return a.ToUniversalTime() < b.ToUniversalTime();
}

} // namespace

bool BoardBeginer::Activate() {
    const BeginerPackHero* hero = packHero.Get();
    const BeginerPackTower* tower = packTower.Get();
    const HeroDatabase* heroData = hero ? ResourcesData::GetHeroDatabase(hero->heroID) : nullptr;
    const TowerDatabase* towerData = tower ? ResourcesData::GetTowerDatabase(tower->towerID) : nullptr;
    // Missing packs or data switch the offer off, and unlocking either the hero or the tower is
    // enough to end it.
    if (!heroData || !towerData || heroData->unlocked() || towerData->unlocked())
        return false;
    if (GameDatas::StageCurrent() < GameDatas::stageBeginerRequire)
        return false;
    const DateTime end = GameDatas::timeLifeBoardBeginer();
    // A default end means the time has not started yet, so the offer stands until its first
    // opening.
    return end.IsDefault() || BoardBeginerEarlier(DateTime::Now(), end);
}

void BoardBeginer::OnBegin() {
    if (!Activate()) {
        // After the opening: the registry stacks a board after its OnBegin.
        Invoke(
            [self = Handle<BoardBeginer>(this)] {
                if (BoardBeginer* board = self.Get())
                    board->CloseWhenOff();
            },
            0);
        return;
    }
    // The period starts at the first opening that passes the test. Later openings find the end
    // stored and do not extend it.
    if (GameDatas::timeLifeBoardBeginer().IsDefault())
        GameDatas::SetTimeLifeBoardBeginer(DateTime::Now().AddDays(kDays));
    if (m_countdown)
        StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(IECountdown());
}

void BoardBeginer::OnClose() {
    GameObject* target = posHint.Get();
    // Without a hint position the menu button serves as the target.
    EffectManager::BoardHint(gameObject(), target ? target : MenuObject(kMenuButton));
}

void BoardBeginer::Start() {
    // Unlocks can come from elsewhere while the board is open, so both events repeat the test.
    for (EventID id : {EventID::HeroUnlocked, EventID::TowerUnlocked})
        EventDispatcher::AddEvent(
            id,
            [self = Handle<BoardBeginer>(this)](const std::any&) {
                if (BoardBeginer* b = self.Get())
                    b->CloseWhenOff();
            },
            this);
}

void BoardBeginer::CloseWhenOff() {
    if (Activate())
        return;
    // The events also arrive while the board is not open, in which case there is nothing to close.
    if (Board_UIs* boards = Board_UIs::Instance(); boards && boards->IsBoardOpening(gameObject()))
        boards->CloseBoard(gameObject()->name);
}

Routine BoardBeginer::IECountdown() {
    const DateTime target = GameDatas::timeLifeBoardBeginer();
    DateTime clock = DateTime::Now();
    while (BoardBeginerEarlier(clock, target)) {
        // Positive here because of the loop condition. Ticks of 100 ns are scaled to nanoseconds.
        const int64_t ticks = target.ToUniversalTime().ticks() - clock.ToUniversalTime().ticks();
        if (Text* t = timeText.Get())
            t->text = TextIcon::oclock + " " + Extensions::GetDisplay(std::chrono::nanoseconds(ticks * 100));
        // The clock is read once and then advanced by hand, so a device date changed meanwhile
        // does not affect a running countdown.
        clock = clock.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    co_await WaitEndOfFrame{};
    const std::string name = gameObject()->name;
    EventDispatcher::PostEvent(EventID::BoardBeginerChanged, name);
    if (Board_UIs* boards = Board_UIs::Instance(); boards && boards->IsBoardOpening(gameObject()))
        boards->CloseBoard(name);
}

} // namespace lw
