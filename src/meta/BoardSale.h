#pragma once
// A timed offer board of the menu. Its state is stored under the board's
// object name, so one class serves every offer: the end of its run
// ("TimeLife{0}"), the start of its next run ("TimeReborn{0}"), the earliest
// next automatic pop ("TimePop{0}"), the pops so far ("CountPop{0}") and the
// takes of this run ("CountBuy{0}"). Times are the device's local clock.
//
// Contract
// - Activate (virtual): the run is alive when its end is unset, or later
//   than now with the hours component of the time left (0-23, whole days
//   dropped) at most timeLife. Alive, StageCurrent >= stageRequire and
//   countBuy < maxBuy: true. Otherwise, with timeReborn >= 0: an unset
//   rebirth time is set to now + timeReborn hours (false); a rebirth time
//   passed is unset again and a new run of timeLife hours starts with
//   countBuy 0 (true, without testing the stage); else false.
// - CanPop: Activate, countPop < maxPop and now later than the pop time.
//   Pop: stores the board as the last popped, opens it by name, counts the
//   pop, sets the next pop time to now + timeLoop hours and posts
//   BoardSaleChanged with the name (booked even when no board of that name
//   is registered).
// - OnBegin (shown): starts the first run when unset, runs the countdown
//   (its own clock read once and stepped 1 s per 1 s of game time; at its
//   end BoardSaleChanged and the board closes), then closes the board when
//   the offer is off. OnClose flies the hint to posHint (unset: the menu's
//   "Promotion" button).
// - A BoardSaleChanged with the board's name closes the board when the
//   offer has gone off; other names are ignored.
// - TakeOffer (the buy button): only while the offer is on, one purchase at
//   a time under the busy overlay; the offer (MakeOffer, with the countBuy
//   mark) is stored first and granted by the purchase's grant; after a
//   success OnTaken plays what the player sees. A failed or cancelled
//   purchase changes nothing.
// Frame loop only.

#include "data/DateTime.h"
#include "meta/MenuBoard.h"
#include "meta/SaleOffer.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IBoardSale.h"

#include <string>
#include <string_view>

namespace lw {

class BoardSale : public MenuBoard, public IBoardSale {
public:
    static constexpr const char* kMenuButton = "Promotion";

    Handle<Text> timeText;
    ObjectHandle posHint;
    int32_t maxPop = 10;
    int32_t maxBuy = 1;
    int32_t stageRequire = 1;
    int32_t timeLife = 24;
    int32_t timeReborn = -1;
    double timeLoop = 3.0;

    const std::string& boardName() const;
    float TimeLife() const { return float(timeLife); }

    DateTime timeTarget() const;
    int countBuy() const;
    // Stores the takes of a board's run and posts BoardSaleChanged with its name.
    static void SetCountBuy(std::string_view boardName, int value);

    virtual bool Activate();
    bool CanPop() override;
    void Pop() override;
    void OnBegin() override;
    void OnClose() override;
    void CheckActivate();
    void TakeOffer();
    bool buying() const { return m_buying; }

    void Start() override;

    template <class T> static void ReflectSale(Fields<T>& f) {
        f.Field("timeText", &T::timeText)
            .Field("posHint", &T::posHint)
            .Field("maxPop", &T::maxPop)
            .Field("maxBuy", &T::maxBuy)
            .Field("stageRequire", &T::stageRequire)
            .Field("timeLife", &T::timeLife)
            .Field("timeReborn", &T::timeReborn)
            .Field("timeLoop", &T::timeLoop);
    }

protected:
    // What taking the offer grants, in grant order, with the CountBuy mark.
    virtual SaleOffer MakeOffer() { return SaleOffer().CountBuy(boardName()); }
    // After a successful purchase: flights and the boards the offer opens.
    virtual void OnTaken(const SaleOffer&) {}
    virtual void OnBoardSaleChanged(const std::string& name);

private:
    Routine IECountdown();
    void StopCountdown();

    RoutineHandle m_countdown{};
    bool m_buying = false;
};

} // namespace lw
