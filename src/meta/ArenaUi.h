#pragma once
// Small setters the arena's screens share: each does nothing when the
// scene object is gone. Frame loop only.

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

inline void ArenaShow(const ObjectHandle& object, bool shown) {
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

inline void ArenaSetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.Get())
        t->text = std::move(value);
}

} // namespace lw
