#pragma once
// A button of an offer board that calls the board above it. An offer board
// is shown both on its own and as a tab of the promotion board, from one
// template, so its buttons cannot name the board by a path of the scene:
// they reach the nearest BoardSale among their parents instead.
//
// - TakeOffer, Buy, View, ChangeHero(dir): the board's operation of that
//   name (Buy, View and ChangeHero only on the offers that have them).
// - Close: closes the registered board the button stands in (the offer
//   board itself, or the promotion board that shows it as a tab).
// Frame loop only.

#include "platform/Component.h"

namespace lw {

class BoardSale;

class BoardSaleButton final : public Component {
public:
    void TakeOffer();
    void Buy();
    void View();
    void ChangeHero(int dir);
    void Close();

private:
    BoardSale* board() const;
};

} // namespace lw
