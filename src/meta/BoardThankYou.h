#pragma once
// The thank-you board: a one-time gift of `bonus` gems ("ClaimThankYou").
// OnBegin shows "+{gem icon} {bonus}" and the claim button while unclaimed,
// the OK button once claimed. Claim only while unclaimed: the flag is
// stored with the gems in one commit, then the gems fly; a second tap or a
// reopened board grants nothing more.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class BoardThankYou final : public MenuBoard {
public:
    Handle<Text> bonusText;
    ObjectHandle buttonClaim;
    ObjectHandle buttonOK;
    int32_t bonus = 1000;

    void OnBegin() override { Setup(); }
    void Setup();
    void Claim();

    static void Reflect(Fields<BoardThankYou>& f) {
        f.Field("bonusText", &BoardThankYou::bonusText)
            .Field("buttonClaim", &BoardThankYou::buttonClaim)
            .Field("buttonOK", &BoardThankYou::buttonOK)
            .Field("bonus", &BoardThankYou::bonus);
    }
};

} // namespace lw
