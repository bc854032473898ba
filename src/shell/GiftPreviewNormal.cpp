/*
 * Passes the gift on to the cell's preview. The star object's active switch is the only record of
 * the star requirement, so requireStar reads it back and answers false without a star object.
 */
#include "shell/GiftPreviewNormal.h"

#include "data/Gift.h"
#include "platform/GameObject.h"

namespace lw {

void GiftPreviewNormal::Setup(const Gift& gift, bool requireStar) {
    if (!giftPreview)
        giftPreview = Handle<GiftPreview>(gameObject()->GetComponent<GiftPreview>());
    if (GiftPreview* p = giftPreview.Get())
        p->Setup(gift);
    if (GameObject* s = starObj.Get())
        s->SetActive(requireStar);
}

bool GiftPreviewNormal::requireStar() const {
    const GameObject* s = starObj.Get();
    return s && s->activeSelf();
}

} // namespace lw
