/*
 * Walks up from an object until a group forbids interaction or cuts off its parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace lw {

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled())
            continue;
        if (!group->interactable)
            return false;
        // Tested after interactable, so a group's own refusal still counts.
        if (group->ignoreParentGroups)
            return true;
    }
    return true;
}

} // namespace lw
