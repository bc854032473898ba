#pragma once
// One reward cell of the stage board and the victory board: the gift in the
// cell's GiftPreview, and a star marker on a gift given only with a
// three-star win.
//
// - Setup(gift, requireStar): GiftPreview::Setup(gift) on the preview of the
//   same object (found on first use), `starObj` shown iff requireStar.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/GiftPreview.h"

namespace lw {

class Gift;

class GiftPreviewNormal final : public Component {
public:
    ObjectHandle starObj;
    Handle<GiftPreview> giftPreview;

    void Setup(const Gift& gift, bool requireStar);
    bool requireStar() const;

    static void Reflect(Fields<GiftPreviewNormal>& f) {
        f.Field("starObj", &GiftPreviewNormal::starObj).Field("giftPreview", &GiftPreviewNormal::giftPreview);
    }
};

} // namespace lw
