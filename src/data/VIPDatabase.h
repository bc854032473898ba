#pragma once
// The definition of one VIP level: its emblem, the reward claimed once on
// reaching it, and the lines that list its benefits.

#include "data/GiftPack.h"

#include <optional>
#include <string>
#include <vector>

namespace lw {

class VIPDatabase {
public:
    int level = 0;
    // Object template of the level's emblem.
    std::string preview;
    std::vector<GiftPack> giftPacks;

    // "VIP <level>".
    std::string vipName() const;
    // At level 0 or below, the benefit lines of the level (only the
    // no-benefit line); above, the lines the level below does not have (as
    // the same text) followed by the localised "vip_includePrevios" in yellow.
    std::vector<std::string> describes() const;
    // Stored per level; setting it posts VIPClaimed.
    bool claimedReward() const;
    void SetClaimedReward(bool value) const;

    static std::optional<VIPDatabase> Read(ContentReader& r, const GiftLookup& lookup);
};

} // namespace lw
