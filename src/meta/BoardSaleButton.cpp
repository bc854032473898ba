/*
 * Forwards a button press to the nearest BoardSale above the button, looked up again on each call.
 * When there is none, board() logs it and returns null; dynamic_cast keeps null as null, so the
 * operation then does nothing, just as on an offer of another kind. Close goes through Board_UIs
 * instead.
 */
#include "meta/BoardSaleButton.h"

#include "meta/BoardSale.h"
#include "meta/BoardSaleEquipment.h"
#include "meta/SaleOfferBoards.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Board_UIs.h"

namespace lw {

BoardSale* BoardSaleButton::board() const {
    BoardSale* sale = gameObject()->GetComponentInParent<BoardSale>(true);
    if (!sale)
        LW_LOG_ERROR("the offer button " + gameObject()->Path() + " stands in no offer board");
    return sale;
}

void BoardSaleButton::TakeOffer() {
    if (BoardSale* b = board())
        b->TakeOffer();
}

void BoardSaleButton::Buy() {
    BoardSale* b = board();
    if (auto* hero = dynamic_cast<BoardSaleHero*>(b))
        hero->Buy();
    else if (auto* pet = dynamic_cast<BoardSalePet*>(b))
        pet->Buy();
}

void BoardSaleButton::View() {
    if (auto* tower = dynamic_cast<BoardSaleTower*>(board()))
        tower->View();
}

void BoardSaleButton::ChangeHero(int dir) {
    if (auto* equipment = dynamic_cast<BoardSaleEquipment*>(board()))
        equipment->ChangeHero(dir);
}

void BoardSaleButton::Close() {
    Board_UIs* boards = Board_UIs::Instance();
    if (!boards)
        return;
    GameObject* registry = boards->gameObject();
    // Climbs to the object directly under the registry, whose name is what CloseBoard gets.
    // Running out of parents first closes nothing.
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (o->parent() == registry) {
            boards->CloseBoard(o->name);
            return;
        }
}

} // namespace lw
