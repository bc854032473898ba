#pragma once
// The beginner offer's button: shown while the offer is on; checked again on
// HeroUnlocked, TowerUnlocked and BoardBeginerChanged.
//
// The offer is on when the board `boardBeginer` says so (IBoardBeginer).
// While the scene holds no such board, the stored half of its rule decides:
// the current stage is above 3 and the offer's end time
// ("TimeLifeBoardBeginer") is unset or still ahead (device clock).

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/UIActivate.h"

namespace lw {

class ButtonBeginerActivate final : public UIActivate {
public:
    ObjectHandle boardBeginer;

    bool activate() const override;
    void Start() override;

    // The rule above for a board object (null: no board).
    static bool OfferOn(GameObject* board);

    static void Reflect(Fields<ButtonBeginerActivate>& f) {
        f.Field("boardBeginer", &ButtonBeginerActivate::boardBeginer);
    }
};

} // namespace lw
