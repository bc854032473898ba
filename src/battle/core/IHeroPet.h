#pragma once
// A hero's link to its pet, as the HUD passes it from one hero object to
// the next (revival, form swap) and map gimmicks give a hero a pet. The
// hero's pet component (in the allies) implements it.

namespace lw {

class GameObject;

class IHeroPet {
public:
    virtual ~IHeroPet() = default;
    // The hero's pet object, or null.
    virtual GameObject* pet() const = 0;
    // Makes `pet` (or null) the hero's pet and takes its bonuses.
    virtual void SetPet(GameObject* pet) = 0;
};

} // namespace lw
