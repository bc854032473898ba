#pragma once
// A full-screen catcher of the drag controls: while a source is selected,
// touching it starts the drag at once (tap the source, then tap the
// target). The manager shows one catcher per selection and hides it after.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"

namespace lw {

class GetObject;

class PanelBG final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;

private:
    GetObject* Manager();

    Handle<GetObject> m_getObject;
};

} // namespace lw
