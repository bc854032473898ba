/*
 * Asks the linked board whether it has a sale; a missing board or one without an IBoardPromotion
 * component counts as no sale.
 */
#include "shell/ButtonPromotionActivate.h"

#include "platform/GameObject.h"
#include "shell/IBoardPromotion.h"

namespace lw {

bool ButtonPromotionActivate::activate() const {
    GameObject* o = board.Get();
    IBoardPromotion* promotion = o ? o->GetComponent<IBoardPromotion>() : nullptr;
    return promotion && promotion->HasSale();
}

void ButtonPromotionActivate::Start() {
    UIActivate::Start();
    SetupOn({EventID::BoardSaleChanged});
}

} // namespace lw
