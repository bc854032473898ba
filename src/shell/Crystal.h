#pragma once
// The crystal counter text (see CurrencyCounter).

#include "shell/CurrencyCounter.h"

namespace lw {

class Crystal final : public CurrencyCounter {
public:
    // Shared by every crystal counter; set true whenever one wakes.
    static inline bool active = true;

    int Balance() const override;
    EventID changeEvent() const override { return EventID::CrystalChanged; }
    EventID pingEvent() const override { return EventID::PingCrystal; }
    int steps() const override { return 50; }
    bool& activeFlag() const override { return active; }
};

} // namespace lw
