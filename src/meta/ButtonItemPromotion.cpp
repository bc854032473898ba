/*
 * Switches its own object on or off by asking the linked sale board; a missing board counts as no
 * offer, and the listener's handle skips a destroyed button.
 */
#include "meta/ButtonItemPromotion.h"

#include "data/EventDispatcher.h"
#include "meta/BoardSale.h"
#include "platform/GameObject.h"

namespace lw {

void ButtonItemPromotion::Setup() {
    BoardSale* sale = board.Get();
    gameObject()->SetActive(sale && sale->Activate());
}

void ButtonItemPromotion::Start() {
    Setup();
    EventDispatcher::AddEvent(
        EventID::BoardSaleChanged,
        [self = Handle<ButtonItemPromotion>(this)](const std::any&) {
            if (ButtonItemPromotion* b = self.Get())
                b->Setup();
        },
        this);
}

} // namespace lw
