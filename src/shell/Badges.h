#pragma once
// The badges counter text (see CurrencyCounter).

#include "shell/CurrencyCounter.h"

namespace lw {

class Badges final : public CurrencyCounter {
public:
    // Shared by every badges counter; set true whenever one wakes.
    static inline bool active = true;

    int Balance() const override;
    EventID changeEvent() const override { return EventID::BadgesChanged; }
    EventID pingEvent() const override { return EventID::PingBadges; }
    int steps() const override { return 1; }
    bool& activeFlag() const override { return active; }
};

} // namespace lw
