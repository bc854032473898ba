#pragma once
// The gift-code board ("BoardGiftCode", from the settings menu): the player
// types a code and redeems it (GetCode). A granted code's gifts are used in
// one store commit and fly from the board to the gem and crystal counters;
// otherwise the player is told why ("Gift code not available.", "You have
// already received!", "Gift code has expired.", "Have something errors!").
// A press while a redemption is under way is ignored.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/InputField.h"
#include "shell/IBoard.h"

namespace lw {

class BoardGiftCode final : public Component, public IBoard {
public:
    static constexpr const char* kName = "BoardGiftCode";

    Handle<InputField> inputField;

    void GetCode();
    bool redeeming() const { return m_redeeming; }

    // Closes this board (its close control).
    void Close();

    void OnBegin() override;
    void OnClose() override {}

    static void Reflect(Fields<BoardGiftCode>& f) { f.Field("inputField", &BoardGiftCode::inputField); }

private:
    bool m_redeeming = false;
};

} // namespace lw
