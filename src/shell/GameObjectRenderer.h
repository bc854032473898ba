#pragma once
// A preview holder in a board: shows one copy of a template object under its
// own object, at local position zero and scale 1, the copy's root on the
// holder's layer (its children keep theirs). Setting another template
// destroys the copy shown before (at the end of the frame) first; setting
// none shows nothing.

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lw {

class GameObjectRenderer final : public Component {
public:
    ObjectHandle prefabsOld;
    ObjectHandle gameObjectRenderer;

    GameObject* prefabs() const { return prefabsOld.Get(); }
    void SetPrefabs(GameObject* source);
};

} // namespace lw
