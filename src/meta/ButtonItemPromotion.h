#pragma once
// A button shown only while its offer board's offer is on: tested when it
// starts and at every BoardSaleChanged.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class BoardSale;

class ButtonItemPromotion final : public Component {
public:
    Handle<BoardSale> board;

    void Setup();
    void Start() override;

    static void Reflect(Fields<ButtonItemPromotion>& f) { f.Field("board", &ButtonItemPromotion::board); }
};

} // namespace lw
