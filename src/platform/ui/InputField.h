#pragma once
// A one-line text entry.
//
// A click gives it focus (while it takes interaction and is not readOnly).
// While focused it takes the typed text (UIInput.h) each update, dropping
// control characters and whatever would pass characterLimit (in characters,
// 0 for none); "backspace" removes the last character, "return" submits
// (onSubmit, then focus is lost), "escape" puts back the text it had when it
// got focus, and a press anywhere else on screen also ends the editing.
// Losing focus calls onEndEdit. Every change of the text calls
// onValueChanged. SetText from code is held to characterLimit as well.
//
// The text is shown in textComponent with rich text off, since what players
// type is shown as typed; `placeholder` is shown only while the text is empty.

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace lw {

class InputField : public Selectable, public IPointerClickHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Selectable::ReflectBase(f);
        f.Field("text", &InputField::m_text)
            .Field("textComponent", &T::textComponent)
            .Field("placeholder", &T::placeholder)
            .Field("characterLimit", &T::characterLimit)
            .Field("readOnly", &T::readOnly)
            .Field("onValueChanged", &T::onValueChanged)
            .Field("onEndEdit", &T::onEndEdit)
            .Field("onSubmit", &T::onSubmit);
    }
    static void Reflect(Fields<InputField>& f) { ReflectBase(f); }

private:
    bool Assign(std::string_view text, bool notify);
    void Show();
    bool PressedElsewhere();

    std::string m_text;
    std::string m_textAtFocus;
    bool m_focused = false;
    uint64_t m_focusFrame = 0;
};

} // namespace lw
