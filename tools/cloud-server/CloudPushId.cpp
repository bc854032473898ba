#include "CloudPushId.h"

namespace lw {

CloudPushIds::CloudPushIds() {
    std::random_device seed;
    m_random.seed((uint64_t(seed()) << 32) ^ seed());
}

std::string CloudPushIds::Next(int64_t nowMs) {
    std::lock_guard lock(m_mutex);
    if (nowMs > m_lastMs) {
        m_lastMs = nowMs;
        for (auto& digit : m_lastRandom)
            digit = uint8_t(m_random() % 64);
    } else {
        // The same millisecond, or a clock that stepped back: keep the last
        // time and count up, so the order never breaks.
        int i = 11;
        for (; i >= 0 && m_lastRandom[i] == 63; --i)
            m_lastRandom[i] = 0;
        if (i >= 0)
            ++m_lastRandom[i];
        else
            ++m_lastMs; // all 64^12 used in one millisecond: borrow the next one
    }
    std::string id(kLength, '-');
    int64_t time = m_lastMs;
    for (int i = 7; i >= 0; --i) {
        id[size_t(i)] = kAlphabet[time % 64];
        time /= 64;
    }
    for (size_t i = 0; i < 12; ++i)
        id[8 + i] = kAlphabet[m_lastRandom[i]];
    return id;
}

} // namespace lw
