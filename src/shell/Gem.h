#pragma once
// The gem counter text (see CurrencyCounter).

#include "shell/CurrencyCounter.h"

namespace lw {

class Gem final : public CurrencyCounter {
public:
    // Shared by every gem counter; set true whenever one wakes.
    static inline bool active = true;

    int Balance() const override;
    EventID changeEvent() const override { return EventID::GemChanged; }
    EventID pingEvent() const override { return EventID::PingGem; }
    int steps() const override { return 50; }
    bool& activeFlag() const override { return active; }
};

} // namespace lw
