#pragma once
// The base of everything the player can drag in battle: a hero or soldier
// on the map, a portrait or skill button of the HUD, an item button, a
// button of the tower ring. It hands the engine's pointer events to the
// drag manager (GetObject) and hands out its marker when a drag starts.
//
// Contract
// - Press: camView = the camera the press came through ("ui" for objects
//   on a canvas, else "main"); the manager selects this source.
// - The pressed pointer leaving the source starts the drag.
// - Drag and release events go to the manager; with onlyDrag the release
//   selects this source again first.
// - interactable false: the source receives no pointer events.
// - CreateObject() gives the marker object, or null to refuse the drag;
//   GetCameraControl() the camera that turns the drag's screen points into
//   world points.
// - A source switched off while its own drag runs cancels that drag; one
//   switched off while merely selected clears the selection.
// - Subclasses that override Awake, Start or OnDisable call the base first.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"

#include <optional>

namespace lw {

class Camera;
class GetObject;

class ObjectItem : public Component,
                   public IPointerDownHandler,
                   public IPointerExitHandler,
                   public IDragHandler,
                   public IPointerUpHandler,
                   public IRaycastFilter {
public:
    ObjectHandle selectObj;
    bool interactable = true;
    bool onlyDrag = false;

    Camera* camView() const { return m_camView.Get(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    bool IsRaycastLocationValid(Vector2) override { return interactable; }

    virtual void PointerDown(PointerEventData& e);
    virtual void OnSelect(bool selected);
    virtual GameObject* CreateObject() = 0;
    virtual Camera* GetCameraControl() = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("selectObj", &T::selectObj).Field("interactable", &T::interactable).Field("onlyDrag", &T::onlyDrag);
    }

protected:
    GetObject* getObject() const { return m_getObject.Get(); }
    Camera* PressCamera() const;

private:
    Handle<Camera> m_camView;
    Handle<GetObject> m_getObject;
    std::optional<PointerEventData> m_eventData;
    bool m_pressed = false;
};

} // namespace lw
