/*
 * Redeems a typed code and reports the outcome. GetCode passes the text to GiftCodeAPI with a
 * callback that either uses the gifts or pushes a notice; m_redeeming blocks a second request
 * until that callback runs.
 */
#include "meta/BoardGiftCode.h"

#include "online/GiftCodeAPI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"
#include "shell/GiftGrant.h"

namespace lw {

void BoardGiftCode::OnBegin() {
    if (InputField* field = inputField.Get())
        field->SetText("");
}

void BoardGiftCode::GetCode() {
    InputField* field = inputField.Get();
    if (m_redeeming || !field)
        return;
    // Raised before the call, so a callback that ran inside Redeem would still leave it lowered.
    m_redeeming = true;
    Handle<BoardGiftCode> self(this);
    GiftCodeAPI::Redeem(field->text(), [self](GiftCodeOutcome outcome, GiftCodeAPI::Gifts gifts) {
        BoardGiftCode* board = self.Get();
        if (board)
            board->m_redeeming = false;
        if (outcome == GiftCodeOutcome::granted) {
            // The gifts are used even if the board has gone by now; only the starting point of
            // their flight is then null.
            if (!GiftGrant::Use(gifts, "gift_code", board ? board->gameObject() : nullptr,
                                GiftFlights::GemAndCrystal()))
                LW_LOG_ERROR("gift code: the use was taken but the store did not keep its gifts");
            return;
        }
        std::string_view notice = GiftCodeAPI::NoticeOf(outcome);
        if (!notice.empty())
            GameNotice::PushNotice(std::string(notice));
    });
}

void BoardGiftCode::Close() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(kName);
}

} // namespace lw
