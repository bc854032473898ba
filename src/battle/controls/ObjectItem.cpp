/*
 * Passes the pointer events of a draggable object to the shared GetObject manager and keeps the
 * little state this needs, mainly the press camera and whether a press is running. A press selects
 * the source, leaving it while pressed starts the drag, and the release ends it.
 */
#include "battle/controls/ObjectItem.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/GetObject.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace lw {

void ObjectItem::Awake() {
    m_getObject = Handle<GetObject>(GetObject::Instance());
}

void ObjectItem::Start() {
    OnSelect(false);
}

void ObjectItem::OnDisable() {
    GetObject* g = getObject();
    if (!g)
        return;
    // The source's unit died or its bar was rebuilt: its drag must not run on.
    if (g->isAction() && g->usingItem.Get() == gameObject())
        g->CancelDrag();
    else if (!g->isAction() && g->objectItem() == this)
        g->SelectItem(nullptr);
}

Camera* ObjectItem::PressCamera() const {
    if (const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>())
        return CameraManager::GetCamera(canvas->cameraId);
    return CameraManager::GetCamera("main");
}

void ObjectItem::OnPointerDown(PointerEventData& e) {
    m_pressed = true;
    PointerDown(e);
}

void ObjectItem::PointerDown(PointerEventData&) {
    // Awake may have run before the manager's own and left the handle empty, so a press looks it
    // up again.
    if (!m_getObject)
        m_getObject = Handle<GetObject>(GetObject::Instance());
    // Set before SelectItem, because the manager chooses the catcher to show by this camera.
    m_camView = Handle<Camera>(PressCamera());
    if (GetObject* g = getObject())
        g->SelectItem(this);
}

// A lifted finger leaves its objects after its release; only a finger that
// is still down drags the marker out.
void ObjectItem::OnPointerExit(PointerEventData& e) {
    if (!m_pressed || !e.pointerDrag.Get())
        return;
    if (GetObject* g = getObject())
        g->ForceAction(e);
}

void ObjectItem::OnDrag(PointerEventData& e) {
    m_eventData = e;
    if (GetObject* g = getObject())
        g->OnDrag(&e);
}

void ObjectItem::OnPointerUp(PointerEventData& e) {
    // Cleared before the manager check, so a later exit without a new press starts no drag.
    m_pressed = false;
    GetObject* g = getObject();
    if (!g)
        return;
    if (onlyDrag) {
        m_camView = Handle<Camera>(PressCamera());
        g->SelectItem(this);
    }
    g->OnEndDrag(&e);
}

void ObjectItem::OnSelect(bool selected) {
    if (GameObject* o = selectObj.Get())
        o->SetActive(selected);
}

} // namespace lw
