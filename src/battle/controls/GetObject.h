#pragma once
// The drag-and-drop manager of the battle controls. A source (ObjectItem)
// is selected by a press; a drag starts when the pressed finger leaves the
// source or, while a source is selected, when a catcher (PanelBG) is
// touched; the source's marker (IObjectDrag) then follows that finger and
// acts where it is released.
//
// Contract
// - Instance is the scene's manager from its Awake until it is destroyed.
// - States: idle (nothing selected), selected (objectItem set, the catcher
//   of the source's press camera shown: panelMain for "main", panelUI for
//   "ui"), dragging (objDrag set). While dragging, selections change
//   nothing.
// - SelectItem(item): the item already selected (or none) clears the
//   selection and hides both catchers.
// - ForceAction(e): with a source selected and no drag, the source's
//   CreateObject gives the marker (none clears the selection: the source
//   refuses); OnBegin; the drag belongs to e's pointer from now on.
// - OnDrag(e): only the owning pointer moves the marker, to (x, y, -10) of
//   the source's GetCameraControl; the marker is hidden while the pointer is
//   over its source; Active() false cancels the drag.
// - OnEndDrag(e): only the owning pointer ends it: released over the source
//   cancels, elsewhere drops at the release point. Either way the drag and
//   the selection end.
// - CancelDrag(): a drag whose source went away (disabled mid-drag) is
//   cancelled: OnCancel, no drop.
// - When it starts it adds "nothing is being dragged" to the conditions of
//   the camera's pan and zoom, when they exist.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"

#include <optional>

namespace lw {

class Camera;
class IObjectDrag;
class ObjectItem;

class Camera_Movement;

class GetObject final : public Component {
public:
    static GetObject* Instance();

    ObjectHandle panelMain;
    ObjectHandle panelUI;
    ObjectHandle usingItem;
    int pointerId = 0;

    GameObject* objDrag() const { return m_objDrag.Get(); }
    bool isAction() const { return m_objDrag.Get() != nullptr; }
    ObjectItem* objectItem() const;
    IObjectDrag* drag() const;

    void SelectItem(ObjectItem* item);
    void ForceAction(const PointerEventData& e);
    void OnDrag(const PointerEventData* e);
    void UpdateDrag();
    void OnEndDrag(const PointerEventData* e);
    void CancelDrag();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<GetObject>& f) {
        f.Field("panelMain", &GetObject::panelMain).Field("panelUI", &GetObject::panelUI);
    }

private:
    Vector3 WorldPoint(Vector2 screen) const;
    void EndDrag();

    ObjectHandle m_objDrag;
    // The camera whose edge scrolling moves the marker (subscribed once, with
    // this manager as owner).
    Handle<Camera_Movement> m_edgeCamera;
    Handle<Component> m_drag;
    Handle<Camera> m_cameraView;
    Handle<Component> m_objectItem;
    std::optional<PointerEventData> m_eventDragData;
};

} // namespace lw
