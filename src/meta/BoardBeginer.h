#pragma once
// The beginner offer: a hero pack and a tower pack for the first 3 days from
// its first showing ("TimeLifeBoardBeginer", device clock), from stage 4,
// while both its hero and its tower are locked.
//
// - Activate: the pack's hero and tower locked, StageCurrent > 3 and the end
//   unset or later than now.
// - OnBegin: starts the 3 days when unset and runs the countdown (its own
//   clock stepped 1 s per 1 s of game time; at the end BoardBeginerChanged
//   with the board name and the board closes); a board opened while the
//   offer is off closes at once.
// - HeroUnlocked or TowerUnlocked while the offer has gone off closes it.
// - OnClose flies the hint to posHint (unset: the menu's "Beginer" button).
// Each pack is taken through the purchase manager (BeginerPack).
// Frame loop only.

#include "data/DateTime.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IBoardBeginer.h"

namespace lw {

class BeginerPackHero;
class BeginerPackTower;

class BoardBeginer final : public MenuBoard, public IBoardBeginer {
public:
    static constexpr double kDays = 3;
    static constexpr const char* kMenuButton = "Beginer";

    Handle<BeginerPackHero> packHero;
    Handle<BeginerPackTower> packTower;
    ObjectHandle posHint;
    Handle<Text> timeText;

    bool Activate() override;
    void OnBegin() override;
    void OnClose() override;
    void Start() override;

    static void Reflect(Fields<BoardBeginer>& f) {
        f.Field("packHero", &BoardBeginer::packHero)
            .Field("packTower", &BoardBeginer::packTower)
            .Field("posHint", &BoardBeginer::posHint)
            .Field("timeText", &BoardBeginer::timeText);
    }

private:
    void CloseWhenOff();
    Routine IECountdown();

    RoutineHandle m_countdown{};
};

} // namespace lw
