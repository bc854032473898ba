/*
 * Runs selection and dragging of map and interface items. SelectItem holds one chosen item, and
 * ForceAction asks it for a marker and starts the drag. OnDrag and OnEndDrag then pass that
 * pointer's world position to the marker's IObjectDrag until EndDrag clears the handles and the
 * selection. While a drag is on, conditions added in Start hold the pan and zoom, and the pan's
 * edge scrolling repeats the last drag event.
 */
#include "battle/controls/GetObject.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/ObjectItem.h"
#include "battle/core/IObjectDrag.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

namespace lw {

namespace {

IObjectDrag* DragOf(GameObject* o) {
    return o ? o->GetComponent<IObjectDrag>() : nullptr;
}
} // namespace

GetObject* GetObject::Instance() {
    return SceneInstance<GetObject>::Get();
}

void GetObject::Awake() {
    SceneInstance<GetObject>::Set(this);
}

void GetObject::OnDestroy() {
    SceneInstance<GetObject>::Clear(this);
}

void GetObject::Start() {
    Handle<GetObject> self(this);
    auto idle = [self] {
        GetObject* g = self.Get();
        // Answers true once this object is gone, so a leftover condition can't block the camera.
        return !g || !g->isAction();
    };
    if (Camera_Movement* move = Camera_Movement::Instance())
        move->conditions.push_back(idle);
    if (Camera_Zoom* zoom = Camera_Zoom::Instance())
        zoom->conditions.push_back(idle);
}

ObjectItem* GetObject::objectItem() const {
    return dynamic_cast<ObjectItem*>(m_objectItem.Get());
}

IObjectDrag* GetObject::drag() const {
    return m_objDrag.Get() ? DragOf(m_objDrag.Get()) : nullptr;
}

void GetObject::SelectItem(ObjectItem* item) {
    if (isAction())
        return;
    ObjectItem* previous = objectItem();
    // Choosing the selected item again clears the selection.
    if (item && item == previous)
        item = nullptr;
    if (item) {
        // An item without a camera leaves both panels as they were.
        if (Camera* cam = item->camView()) {
            const std::string id = CameraManager::IdOf(cam);
            if (GameObject* p = panelMain.Get())
                p->SetActive(id == "main");
            if (GameObject* p = panelUI.Get())
                p->SetActive(id == "ui");
        }
    } else {
        if (GameObject* p = panelMain.Get())
            p->SetActive(false);
        if (GameObject* p = panelUI.Get())
            p->SetActive(false);
    }
    // Stored before the OnSelect calls, so code they run already sees the new selection.
    m_objectItem = item ? Handle<Component>(item) : Handle<Component>();
    if (previous)
        previous->OnSelect(false);
    if (item)
        item->OnSelect(true);
}

void GetObject::ForceAction(const PointerEventData& e) {
    ObjectItem* item = objectItem();
    if (!item || isAction())
        return;
    GameObject* marker = item->CreateObject();
    IObjectDrag* d = DragOf(marker);
    // With no marker, or one that can't be dragged, the selection is dropped; only the second case
    // is logged, as an item may refuse by returning null.
    if (!marker || !d) {
        if (marker)
            LW_LOG_ERROR("the marker " + marker->name + " has no IObjectDrag");
        SelectItem(nullptr);
        return;
    }
    m_objDrag = ObjectHandle(marker);
    if (Camera_Movement* move = Camera_Movement::Instance()) {
        move->dragObject = m_objDrag;
        // Subscribes once per Camera_Movement; without this check each drag would add another
        // UpdateDrag call per edge scroll.
        if (m_edgeCamera.Get() != move) {
            m_edgeCamera = Handle<Camera_Movement>(move);
            move->edgeScrolled.Add<&GetObject::UpdateDrag>(this);
        }
    }
    d->OnBegin();
    m_cameraView = Handle<Camera>(item->GetCameraControl());
    usingItem = ObjectHandle(item->gameObject());
    // From here on, events of other pointers, such as a second finger, don't move or end this
    // drag.
    pointerId = e.pointerId;
}

Vector3 GetObject::WorldPoint(Vector2 screen) const {
    Camera* cam = m_cameraView.Get();
    if (!cam)
        cam = CameraManager::GetCamera("main");
    Vector3 w = cam ? cam->ScreenToWorldPoint(screen) : Vector3{screen.x, screen.y, 0};
    // The depth is fixed at -10 whatever the camera returns.
    return {w.x, w.y, -10};
}

void GetObject::OnDrag(const PointerEventData* e) {
    if (!e)
        return;
    m_eventDragData = *e;
    GameObject* marker = m_objDrag.Get();
    if (!marker || e->pointerId != pointerId)
        return;
    IObjectDrag* d = DragOf(marker);
    if (!d) {
        EndDrag();
        return;
    }
    const Vector3 p = WorldPoint(e->position);
    // Placed before d->OnDrag, so a marker can correct its position there, as ControlFlagSoldier
    // does when it clamps.
    marker->transform().SetPosition(p);
    d->OnDrag(p);
    GameObject* source = usingItem.Get();
    // The marker's OnDrag may have ended the drag, and a marker already let go must not be shown
    // again. It is hidden while the pointer is over its source item, where a release would cancel.
    if (m_objDrag.Get() == marker)
        marker->SetActive(!(source && e->IsHovering(source)));
    if (!d->Active()) {
        d->OnCancel();
        EndDrag();
    }
}

void GetObject::UpdateDrag() {
    if (m_eventDragData) {
        // Edge scrolling moves the map under a still pointer, so the last event is replayed to get
        // a new world point. It works on a copy because OnDrag writes to m_eventDragData.
        PointerEventData e = *m_eventDragData;
        OnDrag(&e);
    }
}

void GetObject::OnEndDrag(const PointerEventData* e) {
    if (!e)
        return;
    GameObject* marker = m_objDrag.Get();
    if (!marker || e->pointerId != pointerId)
        return;
    IObjectDrag* d = DragOf(marker);
    GameObject* source = usingItem.Get();
    if (d) {
        // A release over the source item counts as a change of mind, not as a drop.
        if (source && e->IsHovering(source))
            d->OnCancel();
        else
            d->OnDrop(WorldPoint(e->position));
    }
    EndDrag();
}

void GetObject::CancelDrag() {
    if (IObjectDrag* d = drag())
        d->OnCancel();
    EndDrag();
}

void GetObject::EndDrag() {
    // Cleared before SelectItem, which returns early while isAction() holds.
    m_objDrag = nullptr;
    if (Camera_Movement* move = Camera_Movement::Instance())
        move->dragObject = nullptr;
    usingItem = nullptr;
    SelectItem(nullptr);
}

} // namespace lw
