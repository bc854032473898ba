#pragma once
// A shot's electric shock: when enabled, each victim it hits is shocked for
// `time` seconds of game time and takes `intensity` % more damage meanwhile.

namespace lw {

struct ElectricShockData {
    bool enabled = false;
    float time = 0;
    float intensity = 0;
};

} // namespace lw
