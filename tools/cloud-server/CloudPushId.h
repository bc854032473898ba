#pragma once
// Push ids: the names the server gives the children a POST creates.
//
// Contract
// - 20 characters of the protocol's 64-character alphabet ('-', digits,
//   upper case, '_', lower case: in ASCII order, so text order is number
//   order): 8 for the milliseconds since 1970, most significant first, then
//   12 random ones.
// - Ids sort by creation time as text. Within one millisecond (or when the
//   clock steps back) each id is the previous one with its random part plus
//   one, so ids from one generator are strictly increasing.
// - Thread-safe.

#include <cstdint>
#include <mutex>
#include <random>
#include <string>

namespace lw {

class CloudPushIds {
public:
    static constexpr size_t kLength = 20;
    static constexpr const char* kAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

    CloudPushIds();

    // The next id for the time `nowMs` (milliseconds since 1970).
    std::string Next(int64_t nowMs);

private:
    std::mutex m_mutex;
    std::mt19937_64 m_random;
    int64_t m_lastMs = -1;
    uint8_t m_lastRandom[12] = {};
};

} // namespace lw
