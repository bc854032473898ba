/*
 * Decides whether a timed offer is on, pops it, counts it down and sells it. The state lives in
 * GameDatas under the object name, and BoardSaleChanged carries that name to the listeners, which
 * then test the offer again. Activate is the centre of this: popping, closing and buying all ask
 * it, and it may itself start a new run. Showing the board sets a missing end time first and then
 * starts the countdown that reads it.
 */
#include "meta/BoardSale.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/TextIcon.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"
#include "shell/Extensions.h"

#include <chrono>

namespace lw {
namespace {

// Compared in universal time, so both values are on one scale whatever their kind.
bool BoardSaleEarlier(DateTime a, DateTime b) {
    return a.ToUniversalTime() < b.ToUniversalTime();
}

// A tick is 100 ns, so a difference of 10,000,000 ticks gives one second.
std::chrono::nanoseconds BoardSaleSpan(DateTime from, DateTime to) {
    return std::chrono::nanoseconds((to.ToUniversalTime().ticks() - from.ToUniversalTime().ticks()) * 100);
}

} // namespace

const std::string& BoardSale::boardName() const {
    return gameObject()->name;
}

DateTime BoardSale::timeTarget() const {
    return GameDatas::GetTimeLifeBoardSale(boardName());
}

int BoardSale::countBuy() const {
    return GameDatas::GetCountBuyBoardSale(boardName());
}

void BoardSale::SetCountBuy(std::string_view boardName, int value) {
    // Stored before the event, so a listener reads the new count.
    GameDatas::SetCountBuyBoardSale(boardName, value);
    EventDispatcher::PostEvent(EventID::BoardSaleChanged, std::string(boardName));
}

// Not a pure query: it can store a rebirth time or begin a run, so a call made just to ask may
// change the stored state.
bool BoardSale::Activate() {
    const std::string& name = boardName();
    const DateTime now = DateTime::Now();
    const DateTime target = timeTarget();
    bool alive = target.IsDefault();
    if (!alive && BoardSaleEarlier(now, target)) {
        // Only the hours left over after whole days count (kept as the offers
        // have always worked: a run restarted for TimeLife + 2 hours is alive).
        const int64_t left = target.ToUniversalTime().ticks() - now.ToUniversalTime().ticks();
        // With timeLife 12, 13 hours left fail, while 26 hours left count as 2 and pass.
        const int64_t hours = (left % DateTime::TicksPerDay) / DateTime::TicksPerHour;
        alive = hours <= timeLife;
    }
    if (alive && GameDatas::StageCurrent() >= stageRequire && countBuy() < maxBuy)
        return true;
    // The default of -1 ends here, so such an offer does not come back by itself.
    if (timeReborn < 0)
        return false;
    const DateTime reborn = GameDatas::GetTimeRebornBoardSale(name);
    if (reborn.IsDefault()) {
        GameDatas::SetTimeRebornBoardSale(name, now.AddHours(timeReborn));
        return false;
    }
    if (!BoardSaleEarlier(reborn, now))
        return false;
    // Both times are stored before SetCountBuy posts its event, so a listener that calls Activate
    // finds the new run and not the passed rebirth time.
    GameDatas::SetTimeRebornBoardSale(name, DateTime());
    GameDatas::SetTimeLifeBoardSale(name, now.AddHours(timeLife));
    SetCountBuy(name, 0);
    return true;
}

bool BoardSale::CanPop() {
    if (!Activate())
        return false;
    // A new run started by Activate leaves this count as it is, so maxPop limits pops across runs.
    if (GameDatas::GetCountPopBoardSale(boardName()) >= maxPop)
        return false;
    const DateTime pop = GameDatas::GetTimePopBoardSale(boardName());
    return pop.IsDefault() || BoardSaleEarlier(pop, DateTime::Now());
}

void BoardSale::Pop() {
    // A copy: opening the board may not change the name, but the calls below
    // outlive any reference into the object.
    const std::string name = boardName();
    // Stored before the opening, because the promotion board picks its tab by the last popped
    // offer in its OnBegin.
    GameDatas::SetBoardSalePopEnd(name);
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenBoard(name);
    GameDatas::SetCountPopBoardSale(name, GameDatas::GetCountPopBoardSale(name) + 1);
    GameDatas::SetTimePopBoardSale(name, DateTime::Now().AddHours(timeLoop));
    EventDispatcher::PostEvent(EventID::BoardSaleChanged, name);
}

void BoardSale::OnBegin() {
    if (!gameObject()->activeInHierarchy())
        return;
    // Must come before the countdown, which reads the end time only once.
    if (timeTarget().IsDefault())
        GameDatas::SetTimeLifeBoardSale(boardName(), DateTime::Now().AddHours(timeLife));
    // Ends the countdown of an earlier showing, so a reopened board runs just one.
    StopCountdown();
    m_countdown = StartCoroutine(IECountdown());
    // The registry puts an opening board on its stack after its OnBegin, so
    // the close of a board that opened while off comes after the opening.
    Invoke(
        [self = Handle<BoardSale>(this)] {
            if (BoardSale* board = self.Get())
                board->CheckActivate();
        },
        0);
}

void BoardSale::OnClose() {
    GameObject* target = posHint.Get();
    EffectManager::BoardHint(gameObject(), target ? target : MenuObject(kMenuButton));
}

void BoardSale::CheckActivate() {
    if (Activate())
        return;
    if (Board_UIs* boards = Board_UIs::Instance(); boards && boards->IsBoardOpening(gameObject()))
        boards->CloseBoard(boardName());
}

void BoardSale::Start() {
    EventDispatcher::AddEvent(
        EventID::BoardSaleChanged,
        [self = Handle<BoardSale>(this)](const std::any& argument) {
            BoardSale* board = self.Get();
            // The pointer form of any_cast gives null for another payload type, so such an event
            // is ignored instead of throwing.
            const std::string* name = std::any_cast<std::string>(&argument);
            if (board && name)
                board->OnBoardSaleChanged(*name);
        },
        this);
}

void BoardSale::OnBoardSaleChanged(const std::string& name) {
    if (name == boardName())
        CheckActivate();
}

void BoardSale::StopCountdown() {
    if (m_countdown)
        StopCoroutine(m_countdown);
    m_countdown = {};
}

Routine BoardSale::IECountdown() {
    const DateTime target = timeTarget();
    DateTime clock = DateTime::Now();
    while (BoardSaleEarlier(clock, target)) {
        if (Text* t = timeText.Get())
            t->text = TextIcon::oclock + " " + Extensions::GetDisplay(BoardSaleSpan(clock, target));
        clock = clock.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    // Reached at once when the run was already over as the countdown started.
    co_await WaitEndOfFrame{};
    const std::string name = boardName();
    EventDispatcher::PostEvent(EventID::BoardSaleChanged, name);
    // Tested after the event, since its listener may already have closed the board through
    // CheckActivate.
    if (Board_UIs* boards = Board_UIs::Instance(); boards && boards->IsBoardOpening(gameObject()))
        boards->CloseBoard(name);
}

void BoardSale::TakeOffer() {
    // Asked again at the tap, because the offer can go off while its board is still open.
    if (m_buying || !Activate())
        return;
    const SaleOffer offer = MakeOffer();
    m_buying = true;
    // The callback holds its own copy of the offer, so OnTaken gets the one that was bought, not a
    // newly made one.
    offer.Purchase(boardName(), [self = Handle<BoardSale>(this), offer](bool succeeded) {
        BoardSale* board = self.Get();
        if (!board)
            return;
        // Cleared for either outcome, so the player can try again after a failure.
        board->m_buying = false;
        if (succeeded)
            board->OnTaken(offer);
    });
}

} // namespace lw
