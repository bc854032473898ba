#pragma once
// A unit brought in by something on the other side of the layers that
// arrives by a routine of its own instead of the spawn protocol: the story
// ally placed where the enemy captain fell. Arrive() starts that routine;
// the unit spawns itself (ObjectInit::Init) when its arrival says so.

namespace lw {

class IArrival {
public:
    virtual ~IArrival() = default;
    virtual void Arrive() = 0;
};

} // namespace lw
