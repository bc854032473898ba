/*
 * Forwards pointer events on the catcher to the shared GetObject manager.
 */
#include "battle/hud/PanelBG.h"

#include "battle/controls/GetObject.h"

namespace lw {

void PanelBG::Awake() {
    m_getObject = Handle<GetObject>(GetObject::Instance());
}

GetObject* PanelBG::Manager() {
    // Looks the manager up again if Awake found none or it has gone since.
    if (!m_getObject)
        m_getObject = Handle<GetObject>(GetObject::Instance());
    return m_getObject.Get();
}

void PanelBG::OnPointerDown(PointerEventData& e) {
    if (GetObject* g = Manager()) {
        g->ForceAction(e);
        // Sent within the same event, so the drag gets the touched point without waiting for a
        // move.
        g->OnDrag(&e);
    }
}

void PanelBG::OnDrag(PointerEventData& e) {
    if (GetObject* g = Manager())
        g->OnDrag(&e);
}

void PanelBG::OnPointerUp(PointerEventData& e) {
    if (GetObject* g = Manager())
        g->OnEndDrag(&e);
}

} // namespace lw
