#pragma once
// Settings shared by a UI subtree: an alpha that multiplies everything drawn
// below it, whether the selectables below take interaction, and whether the
// graphics below can be hit by UI raycasts (false lets pointers through to
// what lies under them). Groups nest: alphas multiply and the flags must
// hold in every group up to the first one with ignoreParentGroups.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups on and above `object` let its selectables take interaction.
    static bool GroupsAllowInteraction(const GameObject* object);

    static void Reflect(Fields<CanvasGroup>& f) {
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

} // namespace lw
