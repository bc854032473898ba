#pragma once
// Building blocks of the full-screen stand-in screens that are made in code
// rather than from templates (the stand-in ad, the stand-in store): a canvas
// sorted over everything with a backdrop that takes every touch, and plain
// centred labels.

#include "platform/Math.h"

#include <string>

namespace lw {

class GameObject;
class RectTransform;
class Text;

namespace StandInScreen {

// The object's rect transform (added when missing) set to these anchors,
// position and size.
RectTransform* Anchor(GameObject* o, Vector2 min, Vector2 max, Vector2 position = {}, Vector2 size = {});
// Makes `root` a full-screen canvas at `sortingOrder` with a "Backdrop" of `shade` that takes every touch.
void Cover(GameObject* root, int sortingOrder, Color shade);
// A child `name` filling its parent with `text`, centred, drawn as it is (never as rich text).
Text* Label(GameObject* parent, const char* name, std::string text, float size);

} // namespace StandInScreen

} // namespace lw
