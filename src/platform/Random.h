#pragma once
// Seeded random sources. Game state draws from Random::Game(), cosmetics
// (sparks, shakes, idle variations) from Random::Cosmetic(), so that a
// seeded battle plays out the same however its effects look.
//
// Integer ranges are [min, max): Range(0, 3) gives 0, 1 or 2 and Range(3, 3)
// gives 3. Float ranges are [min, max], both ends included.
// The generator (xoshiro128**) and the draws are written here, not taken
// from <random>, so a seed gives the same sequence on every library.

#include <cstdint>

namespace lw {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [min, max); returns min when max <= min.
    int Range(int min, int max);
    // [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    // True with probability percent/100.
    bool Chance(float percent) { return Range(0.0f, 100.0f) < percent; }

private:
    uint32_t m_s[4];
};

namespace Random {
RandomSource& Game();
RandomSource& Cosmetic();
// Seeds both sources from one seed (the cosmetic one from a derived value).
void SeedAll(uint64_t seed);
} // namespace Random

} // namespace lw
