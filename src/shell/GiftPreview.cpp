/*
 * Fills whichever of the picture and the label the cell has, and keeps a clone of the gift.
 * ShowInfo reads that clone later, so the caller's gift need not outlive Setup.
 */
#include "shell/GiftPreview.h"

#include "platform/GameObject.h"
#include "shell/InfoPopup.h"
#include "shell/PopupManager.h"

namespace lw {

void GiftPreview::Setup(const Gift& gift) {
    m_gift = gift.CloneGift();
    if (GameObjectRenderer* renderer = objectRenderer.Get())
        renderer->SetTemplate(gift.prefabs);
    if (Text* t = countText.Get())
        t->text = gift.count <= 0 ? std::string() : (showExtension ? "x" : "") + std::to_string(gift.count);
}

void GiftPreview::ShowInfo() {
    if (!m_gift)
        return;
    if (InfoPopup* popup = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopup")) {
        Vector3 at = gameObject()->transform().position();
        popup->Show(at.x, at.y, m_gift->GetName(), m_gift->GetDescribe());
    }
}

} // namespace lw
