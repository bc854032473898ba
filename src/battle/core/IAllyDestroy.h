#pragma once
// Marks a unit whose fall runs the ally death sequence (death animation,
// lying time, fade-out, despawn). The HUD revives only hero objects that
// carry it; a form without it (a transient form) falls without a countdown.

namespace lw {

class IAllyDestroy {
public:
    virtual ~IAllyDestroy() = default;
    // True from the knock-down until the body is gone or reused.
    virtual bool dying() const = 0;
};

} // namespace lw
