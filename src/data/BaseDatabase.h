#pragma once
// What the hero, pet and enemy definitions share: how the unit moves, as
// target finding sees it, and which family of roads it walks.

#include "data/ContentReader.h"
#include "data/MovementType.h"
#include "data/WayType.h"

namespace lw {

class BaseDatabase {
public:
    MovementType movementType = MovementType::road;
    WayType wayType = WayType::normal;

    virtual ~BaseDatabase() = default;

protected:
    void ReadBase(ContentReader& r) {
        r.ReadEnum("movementType", movementType);
        r.ReadEnum("wayType", wayType);
    }
};

} // namespace lw
