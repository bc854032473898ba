/*
 * Builds screen pieces as game objects: Cover turns a root into a sorted canvas with a backdrop,
 * Label adds a text child, and both place their objects through Anchor.
 */
#include "platform/ui/StandInScreen.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lw::StandInScreen {

RectTransform* Anchor(GameObject* o, Vector2 min, Vector2 max, Vector2 position, Vector2 size) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt)
        rt = o->AddComponent<RectTransform>();
    rt->anchorMin = min;
    rt->anchorMax = max;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

void Cover(GameObject* root, int sortingOrder, Color shade) {
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    // Position and size default to zero, so anchors from 0,0 to 1,1 make the rectangle match its
    // parent's.
    Anchor(root, {0, 0}, {1, 1});
    GameObject* backdrop = CreateObject("Backdrop", root);
    Anchor(backdrop, {0, 0}, {1, 1});
    auto* image = backdrop->AddComponent<Image>();
    image->color = shade;
    image->raycastTarget = true;
}

Text* Label(GameObject* parent, const char* name, std::string text, float size) {
    GameObject* o = CreateObject(name, parent);
    Anchor(o, {0, 0}, {1, 1});
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->richText = false;
    // Labels take no touches themselves, leaving them to what lies behind, such as the backdrop.
    t->raycastTarget = false;
    return t;
}

} // namespace lw::StandInScreen
