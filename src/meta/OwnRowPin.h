#pragma once
// Keeps the player's own row of a scrolling list in sight: while the list's
// content has scrolled the row past the viewport's top or bottom edge, the
// row is drawn last and held at that edge; otherwise it goes back to its
// place (and, when `index` >= 0, to that position among its siblings).
// The row is the child of the list's content, whose parent is the viewport.
// Follow acts only on the first call after Reset and when the content has
// moved since the call before. Frame loop only.

#include "platform/GameObject.h"

namespace lw {

class OwnRowPin {
public:
    void Reset() { m_placed = false, m_pinned = false; }
    // `localY` is the row's place in the content, `size` its height.
    void Follow(GameObject* row, float localY, float size, int index = -1);
    bool pinned() const { return m_pinned; }

    // Sets the row's local y; drawn last when `last`.
    static void Place(GameObject* row, float y, bool last);

private:
    bool m_pinned = false;
    bool m_placed = false;
    float m_contentY = 0;
};

} // namespace lw
