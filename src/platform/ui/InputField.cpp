/*
 * Edits one line of UTF-8 text while focused. Changes made by typing, keys or code pass through
 * Assign, which cleans the text, stores it, refreshes the display and then raises onValueChanged
 * if asked. ActivateInputField and DeactivateInputField bracket an editing session and pair
 * UIInput::FocusGained with FocusLost; Update does its work only in between.
 */
#include "platform/ui/InputField.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UISystem.h"

#include <vector>

namespace lw {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The text kept to whole characters, without control characters, and cut
// after `limit` characters (0: no limit).
std::string Clean(std::string_view in, int limit) {
    std::string out;
    out.reserve(in.size());
    int count = 0;
    size_t i = 0;
    while (i < in.size()) {
        auto c = static_cast<unsigned char>(in[i]);
        // The lead byte's high bits give the length of the character: 0xC3 shifted right by 5 is
        // 6, so two bytes. A length of 0 marks a byte that can't start a character.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = len > 0 && i + len <= in.size();
        for (size_t k = 1; valid && k < len; ++k)
            valid = IsContinuation(static_cast<unsigned char>(in[i + k]));
        if (!valid) {
            ++i; // a stray byte is dropped
            continue;
        }
        if (len == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;
            continue;
        }
        // Checked after control characters and stray bytes are dropped, so those don't use up the
        // limit.
        if (limit > 0 && count >= limit)
            break;
        out.append(in.substr(i, len));
        ++count;
        i += len;
    }
    return out;
}

} // namespace

bool InputField::Assign(std::string_view text, bool notify) {
    std::string next = Clean(text, characterLimit);
    // Compared after cleaning, so typing past the limit leaves the text equal and raises no event.
    if (next == m_text)
        return false;
    m_text = std::move(next);
    Show();
    if (notify)
        onValueChanged.Invoke(m_text);
    return true;
}

void InputField::SetText(std::string_view text) {
    Assign(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(text, false);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;
        t->text = m_text;
    }
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (m_focused || !isActiveAndEnabled() || !IsInteractable() || readOnly)
        return;
    m_focused = true;
    m_focusFrame = Time::frameCount();
    m_textAtFocus = m_text;
    // Discards text that was typed before this field had focus.
    UIInput::ClearText();
    UIInput::FocusGained();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    // Cleared before onEndEdit runs, so a handler that deactivates or disables the field returns
    // early instead of ending the edit twice.
    m_focused = false;
    UIInput::FocusLost();
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Templates fill m_text directly through Reflect, bypassing Assign, so the limit and cleaning
    // are applied here, without an event.
    m_text = Clean(m_text, characterLimit);
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::PressedElsewhere() {
    auto elsewhere = [this](Vector2 p) {
        static std::vector<RaycastHit> hits;
        hits.clear();
        UISystem::Raycast(p, hits);
        GameObject* top = hits.empty() ? nullptr : hits.front().object;
        // A press on the field or on any object beneath it in the hierarchy counts as inside; a
        // press that hits nothing counts as elsewhere.
        return !top || (top != gameObject() && !top->IsChildOf(gameObject()));
    };
    if (Input::GetMouseButtonDown(0) && elsewhere(Input::mousePosition()))
        return true;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && elsewhere(t.position))
            return true;
    return false;
}

void InputField::Update() {
    if (!m_focused)
        return;
    // Either condition can change during editing, so focus is given up here too.
    if (!IsInteractable() || readOnly) {
        DeactivateInputField();
        return;
    }
    // The press that gave focus is not a press elsewhere.
    if (Time::frameCount() != m_focusFrame && PressedElsewhere()) {
        DeactivateInputField();
        return;
    }
    std::string typed = UIInput::TakeText();
    if (!typed.empty())
        Assign(m_text + typed, true);
    if (Input::GetKeyDown("backspace") && !m_text.empty()) {
        // Steps back over continuation bytes to the start of the last character. For "aé", bytes
        // 61 C3 A9, end goes from 2 to 1 and one byte is kept.
        size_t end = m_text.size() - 1;
        while (end > 0 && IsContinuation(static_cast<unsigned char>(m_text[end])))
            --end;
        // The view points into m_text itself; this works because Clean builds a new string before
        // Assign replaces m_text.
        Assign(std::string_view(m_text).substr(0, end), true);
    }
    if (Input::GetKeyDown("escape")) {
        Assign(m_textAtFocus, true);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown("return")) {
        // Submitting comes first, so handlers still see the field focused; onEndEdit follows.
        onSubmit.Invoke(m_text);
        DeactivateInputField();
    }
}

} // namespace lw
