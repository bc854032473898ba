#pragma once
// A shot or chain that carries the unit it was fired by, so that kill
// rewards and hero bonuses find the shooter behind a hit: a receiver that
// is handed such a component as the taker of a hit credits the hit to
// taker() instead (the shot itself when taker() is null).

namespace lw {

class Component;

class ITaker {
public:
    virtual ~ITaker() = default;
    // The component credited with the hits; null for the shot itself. Valid
    // for the current call only (shooters may be despawned later).
    virtual Component* taker() const = 0;
    virtual void taker(Component* value) = 0;
};

} // namespace lw
