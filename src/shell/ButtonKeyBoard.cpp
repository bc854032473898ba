/*
 * Turns a key press into a button press by casting a ray at the button's centre. Awake must find
 * the button and canvas first; without either, Update ignores the key.
 */
#include "shell/ButtonKeyBoard.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace lw {

void ButtonKeyBoard::Awake() {
    button = Handle<Button>(gameObject()->GetComponent<Button>());
    canvas = Handle<Canvas>(gameObject()->GetComponentInParent<Canvas>(true));
    m_raycastResults.reserve(8);
}

void ButtonKeyBoard::Update() {
    if (!Input::GetKeyDown(keyCode))
        return;
    Button* b = button.Get();
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!b || !rt || !canvas || !b->IsInteractable())
        return;
    // The rectangle's screen place already goes through the canvas's camera.
    Vector2 at = rt->ScreenCenter();
    m_raycastResults.clear();
    UISystem::Raycast(at, m_raycastResults);
    if (m_raycastResults.empty())
        return;
    // Only the first hit counts, so anything else in front blocks the key, while a child of the
    // button, such as a label, passes.
    GameObject* top = m_raycastResults.front().object;
    if (top == b->gameObject() || top->IsChildOf(b->gameObject()))
        b->Press();
}

} // namespace lw
