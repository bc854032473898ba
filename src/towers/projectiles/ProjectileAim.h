#pragma once
// Where shots aim on a unit and how wide it is to them.

namespace lw {

class GameObject;

class ProjectileAim {
public:
    // The target's Body centre, or the target itself without one.
    static GameObject* AimOf(GameObject* target);
    // Half the width of the target's box collider in world units; 0 without one.
    static float HalfBoxWidth(GameObject* target);
};

} // namespace lw
