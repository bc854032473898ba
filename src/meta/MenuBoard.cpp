/*
 * Lets a menu board close itself by name and find objects that sit beside its registry.
 */
#include "meta/MenuBoard.h"

#include "platform/GameObject.h"
#include "shell/Board_UIs.h"

namespace lw {

void MenuBoard::Close() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(gameObject()->name);
}

GameObject* MenuBoard::MenuObject(std::string_view name) const {
    // Climbs board, registry, canvas; just the canvas's direct children are searched, and the
    // first match wins.
    GameObject* registry = gameObject()->parent();
    GameObject* canvas = registry ? registry->parent() : nullptr;
    if (!canvas || name.empty())
        return nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (GameObject* child = canvas->GetChild(i); child->name == name)
            return child;
    return nullptr;
}

} // namespace lw
