#pragma once
// The base of the widgets a player operates (buttons, toggles, sliders,
// input fields).
//
// A selectable takes interaction only while it is `interactable` and every
// CanvasGroup above it allows interaction (IsInteractable); otherwise it
// ignores pointers and shows disabledColor. With the ColorTint transition
// the state's colour of `colors` (times colorMultiplier) is applied at once
// to the target graphic's renderer colour: normal, pressed while a pointer
// that went down on it is held, disabled while not interactable. Without a
// target graphic it takes the first graphic on its own object.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Graphic.h"

namespace lw {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    bool operator==(const ColorBlock&) const = default;
};

// In templates: {"normalColor": .., "pressedColor": .., "disabledColor": ..,
// "colorMultiplier": ..}, each key optional.
template <> struct FieldCodec<ColorBlock> {
    static bool Read(const nlohmann::json& j, ColorBlock& out, const RefMap& refs);
    static void Copy(ColorBlock& d, const ColorBlock& s, const RefMap&) { d = s; }
};

enum class SelectableTransition { None = 0, ColorTint = 1 };

class Selectable : public Component, public ISelectable, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors{};
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const override;
    bool isPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("interactable", &T::interactable)
            .Field("transition", &T::transition)
            .Field("colors", &T::colors)
            .Field("targetGraphic", &T::targetGraphic);
    }

protected:
    // Applies the colour of the current state when it changed (or always).
    void RefreshState(bool force);

private:
    enum class State { Normal, Pressed, Disabled };
    State m_state = State::Normal;
    bool m_pressed = false;
    bool m_stateShown = false;
};

} // namespace lw
