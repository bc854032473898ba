/*
 * Places a text bubble beside a touched world point and keeps it on screen. Awake stores the
 * canvas centre in m_center; Show activates the popup, fills the texts and calls Anchor. Anchor
 * sorts the point into one of six regions around that centre and picks the arrow and offset, then
 * KeepOnScreen corrects the position from the bubble's world corners.
 */
#include "shell/InfoPopup.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {

void InfoPopup::Awake() {
    // A root canvas sits on its camera, and is placed there only when the UI
    // is first brought up to date; the camera's place is known already.
    if (Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true)) {
        Canvas* rootCanvas = canvas->rootCanvas();
        Camera* camera = rootCanvas ? rootCanvas->worldCamera() : nullptr;
        Vector3 p = camera ? camera->transform().position() : canvas->transform().position();
        m_center = {p.x, p.y};
    }
}

void InfoPopup::Show(float x, float y, const std::string& title, const std::string& describe) {
    // Activation comes first, so a popup that wakes here can have its centre before Anchor
    // compares against it.
    gameObject()->SetActive(true);
    if (Text* t = titleText.Get())
        t->text = title;
    if (Text* t = describeText.Get())
        t->text = describe;
    Anchor(x, y);
}

void InfoPopup::Anchor(float x, float y) {
    // With the centre at (0, 0), a point at (4, -2) is left and middle: directLeft shows and the
    // bubble goes to (8, -1).
    const bool left = x < m_center.x + 5;
    const bool bottom = y < m_center.y - 3;
    const bool middle = !bottom && y < m_center.y + 3;
    GameObject* shown;
    Vector2 d;
    if (middle) {
        shown = (left ? directLeft : directRight).Get();
        d = {left ? 4.f : -4.f, 1.f};
    } else if (bottom) {
        shown = (left ? directBotLeft : directBotRight).Get();
        d = {left ? offset.x : -offset.x, offset.y};
    } else {
        shown = (left ? directTopLeft : directTopRight).Get();
        d = {left ? offset.x : -offset.x, -offset.y};
    }
    // If the chosen region's arrow is unset, the other arrows are still hidden, since none of them
    // equals null.
    for (const ObjectHandle* h :
         {&directBotLeft, &directBotRight, &directTopLeft, &directTopRight, &directLeft, &directRight})
        if (GameObject* arrow = h->Get())
            arrow->SetActive(arrow == shown);
    if (GameObject* r = root.Get()) {
        r->transform().SetPosition({x + d.x, y + d.y, 0});
        KeepOnScreen(*r);
    }
}

void InfoPopup::KeepOnScreen(GameObject& bubble) {
    RectTransform* rt = bubble.GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    if (!canvas)
        return;
    const Vector3 low = canvas->ScreenToWorld({0, 0});
    const Vector3 high = canvas->ScreenToWorld({float(Screen::width()), float(Screen::height())});
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 min = corners[0].XY();
    Vector2 max = corners[0].XY();
    for (const Vector3& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    // Past the right or top edge first; the left and bottom edges win when
    // the bubble is larger than the screen.
    Vector2 shift{0, 0};
    if (max.x > high.x)
        shift.x = high.x - max.x;
    // With the screen from -9 to 9, a bubble from -8 to 14 first gets shift -5; its left edge
    // would then be at -13, so the shift becomes -1 and it ends at -9 to 13.
    if (min.x + shift.x < low.x)
        shift.x = low.x - min.x;
    if (max.y > high.y)
        shift.y = high.y - max.y;
    if (min.y + shift.y < low.y)
        shift.y = low.y - min.y;
    if (shift.x != 0 || shift.y != 0) {
        Vector3 p = bubble.transform().position();
        bubble.transform().SetPosition({p.x + shift.x, p.y + shift.y, p.z});
    }
}

void InfoPopup::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
