/*
 * Implements the seeded generator, its integer and float draws, and the two shared sources. Seed
 * spreads 64 bits over the four state words, NextU32 steps them, and both Range overloads draw
 * from it, so the order of draws decides the results.
 */
#include "platform/Random.h"

namespace lw {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    m_s[0] = uint32_t(a);
    m_s[1] = uint32_t(a >> 32);
    m_s[2] = uint32_t(b);
    m_s[3] = uint32_t(b >> 32);
    // An all-zero state would yield zero forever, since the step only shifts, rotates, multiplies
    // and xors.
    if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0)
        m_s[0] = 1;
}

static inline uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t RandomSource::NextU32() {
    uint32_t result = Rotl(m_s[1] * 5, 7) * 9;
    uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 11);
    return result;
}

// An empty range returns without drawing, so the sequence stays where it was.
int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened so that INT_MIN to INT_MAX does not overflow. With a span of 10 the limit is
    // 4294967290, a multiple of 10, and the six values from there up are drawn again.
    uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    // Rejection sampling keeps every value equally likely.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return int(int64_t(min) + int64_t(r % span));
}

float RandomSource::Range(float min, float max) {
    // 24 bits over [0, 1] inclusive.
    float t = float(NextU32() >> 8) / float((1u << 24) - 1);
    return min + (max - min) * t;
}

namespace Random {
RandomSource& Game() {
    static RandomSource s(1);
    return s;
}
RandomSource& Cosmetic() {
    static RandomSource s(2);
    return s;
}
void SeedAll(uint64_t seed) {
    Game().Seed(seed);
    Cosmetic().Seed(seed ^ 0x5DEECE66Dull);
}
} // namespace Random

} // namespace lw
