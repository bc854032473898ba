#pragma once
// A preview holder in a board: shows one copy of a template object under its
// own object, at local position zero and scale 1, the copy's root on the
// holder's layer (its children keep theirs). Setting another template
// destroys the copy shown before (at the end of the frame) first; setting
// none shows nothing. SetTemplate does the same with a copy of a template
// made by name (a gift's preview picture); an unknown name shows nothing
// (logged by the templates).

#include "platform/Component.h"
#include "platform/Handle.h"

#include <string_view>

namespace lw {

class GameObjectRenderer final : public Component {
public:
    ObjectHandle prefabsOld;
    ObjectHandle gameObjectRenderer;

    GameObject* prefabs() const { return prefabsOld.Get(); }
    void SetPrefabs(GameObject* source);
    void SetTemplate(std::string_view templateName);

private:
    void Show(GameObject* copy);
};

} // namespace lw
