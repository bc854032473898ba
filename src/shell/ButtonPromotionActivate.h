#pragma once
// The promotion button: shown while the promotion board `board` has a sale
// on (IBoardPromotion); checked again on BoardSaleChanged. Without such a
// board in the scene there is no sale to show, and the button stays hidden.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/UIActivate.h"

namespace lw {

class ButtonPromotionActivate final : public UIActivate {
public:
    ObjectHandle board;

    bool activate() const override;
    void Start() override;

    static void Reflect(Fields<ButtonPromotionActivate>& f) { f.Field("board", &ButtonPromotionActivate::board); }
};

} // namespace lw
