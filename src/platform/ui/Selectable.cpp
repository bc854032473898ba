/*
 * Tracks whether a widget is normal, pressed or disabled and tints its target graphic to match.
 * Pointer events set the pressed flag, and RefreshState combines it with interactability into one
 * state and touches the graphic only when that state changes or a refresh is forced.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace lw {

bool FieldCodec<ColorBlock>::Read(const nlohmann::json& j, ColorBlock& out, const RefMap& refs) {
    if (!j.is_object())
        return false;
    // Works on a copy so that a bad value or an unknown key leaves `out` untouched; keys left out
    // keep their current values.
    ColorBlock b = out;
    for (auto& [k, v] : j.items()) {
        bool ok;
        if (k == "normalColor")
            ok = FieldCodec<Color>::Read(v, b.normalColor, refs);
        else if (k == "pressedColor")
            ok = FieldCodec<Color>::Read(v, b.pressedColor, refs);
        else if (k == "disabledColor")
            ok = FieldCodec<Color>::Read(v, b.disabledColor, refs);
        else if (k == "colorMultiplier")
            ok = FieldCodec<float>::Read(v, b.colorMultiplier, refs);
        else
            ok = false;
        if (!ok)
            return false;
    }
    out = b;
    return true;
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    m_pressed = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    RefreshState(false);
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = Handle<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    m_pressed = false;
    if (transition == SelectableTransition::ColorTint)
        if (Graphic* g = targetGraphic.Get())
            g->SetRendererColor(Color::White());
    // Forgets the shown state, as the tint was just taken off.
    m_stateShown = false;
}

void Selectable::LateUpdate() {
    // Checked each frame because `interactable` and the groups above can change without any call
    // to this object.
    RefreshState(false);
}

void Selectable::RefreshState(bool force) {
    // Disabled wins over pressed, but the flag survives, so a widget made interactable again while
    // held shows as pressed.
    State s = !IsInteractable() ? State::Disabled : (m_pressed ? State::Pressed : State::Normal);
    if (!force && m_stateShown && s == m_state)
        return;
    m_state = s;
    m_stateShown = true;
    if (transition != SelectableTransition::ColorTint)
        return;
    Graphic* g = targetGraphic.Get();
    if (!g)
        return;
    Color c =
        s == State::Disabled ? colors.disabledColor : (s == State::Pressed ? colors.pressedColor : colors.normalColor);
    float m = colors.colorMultiplier;
    // Clamped per channel, alpha included: 0.78 with a multiplier of 2 gives 1, not 1.56.
    g->SetRendererColor(
        {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
}

} // namespace lw
