#pragma once
// A pooled bolt that an item draws from a root to a target: the item takes
// a copy from its pool by template name, hands it the hit and lets it go.
// The bolt deals the hit itself, at the moment its own look strikes, and
// goes back to its pool by itself when its strike is over. Implemented by
// the towers' lightning, which the items cannot include.

namespace lw {

class Damager;
class GameObject;

class IBoltStrike {
public:
    virtual ~IBoltStrike() = default;
    // Draws the bolt from `root` (it stays on it while both move) to the
    // target and hits the target once with `damager` (a copy is kept).
    virtual void StrikeFrom(GameObject* root, GameObject* target, const Damager& damager) = 0;
};

} // namespace lw
