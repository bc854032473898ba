#pragma once
// A shot's stun: when enabled, each victim it hits is stunned for `time`
// seconds of game time.

namespace lw {

struct StunData {
    bool enabled = false;
    float time = 0;
};

} // namespace lw
