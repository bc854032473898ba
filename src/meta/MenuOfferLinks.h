#pragma once
// Joins the menu's offer buttons to the offer boards this layer adds. The
// menu screen belongs to the shell, which holds neither board, so its
// promotion and beginner buttons cannot name them in its template; this
// component, a part of the menu placed after the boards, gives each
// ButtonPromotionActivate without a board "BoardPromotion" and each
// ButtonBeginerActivate without one "BoardBeginer" when it wakes, before
// the buttons start and first ask their boards.
// Frame loop only.

#include "platform/Component.h"

namespace lw {

class MenuOfferLinks final : public Component {
public:
    static constexpr const char* kPromotion = "BoardPromotion";
    static constexpr const char* kBeginer = "BoardBeginer";

    void Awake() override;
};

} // namespace lw
