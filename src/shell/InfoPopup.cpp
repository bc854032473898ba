#include "shell/InfoPopup.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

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
    gameObject()->SetActive(true);
    if (Text* t = titleText.Get())
        t->text = title;
    if (Text* t = describeText.Get())
        t->text = describe;
    Anchor(x, y);
}

void InfoPopup::Anchor(float x, float y) {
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
    for (const ObjectHandle* h :
         {&directBotLeft, &directBotRight, &directTopLeft, &directTopRight, &directLeft, &directRight})
        if (GameObject* arrow = h->Get())
            arrow->SetActive(arrow == shown);
    if (GameObject* r = root.Get())
        r->transform().SetPosition({x + d.x, y + d.y, 0});
}

void InfoPopup::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
