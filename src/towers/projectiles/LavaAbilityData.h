#pragma once
// The lava pool a burning ball leaves where it lands: when enabled, a pool
// hurting with `damage` for `time` seconds.

namespace lw {

struct LavaAbilityData {
    bool enabled = false;
    float damage = 0;
    float time = 0;
};

} // namespace lw
