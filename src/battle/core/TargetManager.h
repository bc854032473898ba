#pragma once
// The enemy the player tapped as the preferred target: every attack loop
// tries it first.
//
// Contract
// - Select(target) hides the mark of the held target (through its ITarget),
//   shows the new one's when it is a live object, and holds it; null clears.
// - The held target reads as none once its object is gone, and once the unit
//   has left play: its ObjectInit was despawned or has spawned a new life
//   since the choice (a pooled enemy reused as a new enemy is no longer the
//   choice).
// - Static, frame loop only. Clear() forgets the choice without telling
//   anyone (scene changes).

namespace lw {

class GameObject;

class TargetManager {
public:
    static GameObject* target();
    static void Select(GameObject* target);
    static void Clear();
};

} // namespace lw
