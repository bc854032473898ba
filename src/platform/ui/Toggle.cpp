/*
 * Keeps an on/off state in step with a graphic and a group. Clicks and both setters end in Set,
 * which may refuse a switch-off, then stores the state, shows it, has the group switch the others
 * off and calls listeners last. OnEnable and OnDisable register and unregister the toggle with its
 * group.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace lw {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn)
        return;
    ToggleGroup* g = m_group.Get();
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled() && !g->AnyTogglesOnBesides(this))
        return;
    // Stored before the group is told: without allowSwitchOff, the other toggle may go off only
    // because AnyTogglesOnBesides finds this one on.
    m_isOn = on;
    ShowGraphic();
    if (on && g && isActiveAndEnabled())
        g->NotifyToggleOn(this, notify);
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.Get(); old && isActiveAndEnabled())
        old->Unregister(this);
    m_group = Handle<ToggleGroup>(g);
    if (g && isActiveAndEnabled()) {
        // Registered first, as the group looks for toggles that are on only among its registered
        // ones.
        g->Register(this);
        if (m_isOn)
            g->NotifyToggleOn(this, true);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        Color c = g->rendererColor();
        c.a = m_isOn ? 1.0f : 0.0f;
        g->SetRendererColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.Get())
        g->Register(this);
    ShowGraphic();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.Get())
        g->Unregister(this);
    Selectable::OnDisable();
}

} // namespace lw
