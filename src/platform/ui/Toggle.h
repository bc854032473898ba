#pragma once
// A selectable that flips isOn when clicked and calls onValueChanged with
// the new value. `graphic` (a check mark) is shown while on (its renderer
// alpha is 1 on, 0 off). In a group, switching on switches the others off.

#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

namespace lw {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Selectable::ReflectBase(f);
        f.Field("isOn", &Toggle::m_isOn)
            .Field("graphic", &T::graphic)
            .Field("group", &Toggle::m_group)
            .Field("onValueChanged", &T::onValueChanged);
    }
    static void Reflect(Fields<Toggle>& f) { ReflectBase(f); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
};

} // namespace lw
