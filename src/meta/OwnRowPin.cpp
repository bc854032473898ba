/*
 * Works in viewport coordinates, where the row's y is its place in the content plus the content's
 * scroll, and converts back before placing it.
 */
#include "meta/OwnRowPin.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {
namespace {

RectTransform* OwnRowPinRect(GameObject* o) {
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

} // namespace

void OwnRowPin::Place(GameObject* row, float y, bool last) {
    if (RectTransform* rect = OwnRowPinRect(row))
        rect->anchoredPosition.y = y;
    if (last && row)
        row->SetAsLastSibling();
}

void OwnRowPin::Follow(GameObject* row, float localY, float size, int index) {
    GameObject* content = row ? row->parent() : nullptr;
    RectTransform* contentRect = OwnRowPinRect(content);
    RectTransform* viewport = OwnRowPinRect(content ? content->parent() : nullptr);
    if (!contentRect || !viewport)
        return;
    const float contentY = contentRect->anchoredPosition.y;
    if (m_placed && contentY == m_contentY)
        return;
    m_placed = true;
    m_contentY = contentY;
    const float height = viewport->rect().height;
    const float y = localY + contentY;
    // With size 100 and height 600, y may run from -550 to -50. A row at -900 with contentY 200
    // gives -700, is held at -550 and placed at -750.
    if (y > -size * 0.5f || y < size * 0.5f - height) {
        m_pinned = true;
        Place(row, std::clamp(y, size * 0.5f - height, -size * 0.5f) - contentY, true);
    } else {
        m_pinned = false;
        // Undoes the move to last sibling made while pinned.
        if (index >= 0)
            row->SetSiblingIndex(index);
        Place(row, localY, false);
    }
}

} // namespace lw
