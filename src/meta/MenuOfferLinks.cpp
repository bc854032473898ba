/*
 * Gives the offer buttons their boards by looking both up at run time, and leaves a button that
 * already has a board as it is.
 */
#include "meta/MenuOfferLinks.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/ButtonBeginerActivate.h"
#include "shell/ButtonPromotionActivate.h"

#include <vector>

namespace lw {

void MenuOfferLinks::Awake() {
    Board_UIs* boards = Board_UIs::Instance();
    Engine* engine = Engine::Current();
    if (!boards || !engine)
        return;
    // Each offer is joined on its own, so a menu with one of the two boards still gets that one
    // linked.
    if (boards->HasBoard(kPromotion)) {
        std::vector<ButtonPromotionActivate*> buttons;
        // The list is filled through the reference, and its element type selects what is searched
        // for.
        engine->FindObjectsOfType(buttons, true);
        for (ButtonPromotionActivate* b : buttons)
            if (!b->board.Get())
                b->board = ObjectHandle(boards->GetBoard(kPromotion));
    }
    if (boards->HasBoard(kBeginer)) {
        std::vector<ButtonBeginerActivate*> buttons;
        engine->FindObjectsOfType(buttons, true);
        for (ButtonBeginerActivate* b : buttons)
            if (!b->boardBeginer.Get())
                b->boardBeginer = ObjectHandle(boards->GetBoard(kBeginer));
    }
}

} // namespace lw
