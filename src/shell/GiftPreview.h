#pragma once
// A reward cell of the reward screens: a gift's preview picture and its count.
//
// - Setup(gift) keeps a copy of the gift, shows its preview template in
//   `objectRenderer` (replacing the one before) and writes the count as
//   "x5" (`showExtension` on, the default) or "5"; a count of 0 or less
//   clears the label.
// - ShowInfo (bound to the cell's button) opens "BasicInfoPopup" with the
//   gift's name and description, placed at the cell's world position;
//   nothing before a Setup.
// Frame loop only.

#include "data/Gift.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"

#include <memory>

namespace lw {

class GiftPreview final : public Component {
public:
    Handle<GameObjectRenderer> objectRenderer;
    Handle<Text> countText;
    bool showExtension = true;

    // The gift shown; null before Setup.
    const Gift* gift() const { return m_gift.get(); }

    void Setup(const Gift& gift);
    void ShowInfo();

    static void Reflect(Fields<GiftPreview>& f) {
        f.Field("objectRenderer", &GiftPreview::objectRenderer)
            .Field("countText", &GiftPreview::countText)
            .Field("showExtension", &GiftPreview::showExtension);
    }

private:
    std::unique_ptr<Gift> m_gift;
};

} // namespace lw
