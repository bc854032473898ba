#pragma once
// A run-on-load hook: the target frame rate of 60 and, on the first launch,
// the first-open time "TimeFirstOpen": network time in the device's local
// time (the blocking form, bounded by its time-out; the device clock when
// no answer comes); then, unless the player has granted it, the
// notification permission is asked for.

namespace lw {

class StaticInitial {
public:
    static void Init();
};

} // namespace lw
