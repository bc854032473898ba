#pragma once
// A gift asset with a count, as the reward tables hold them: {"gift":
// "<gift asset name>", "count": 10}. GetGift hands out a counted copy, so
// the shared asset never changes.

#include "data/ContentReader.h"
#include "data/Gift.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace lw {

// Finds a gift asset by name; null when there is none.
using GiftLookup = std::function<const Gift*(std::string_view name)>;

class GiftPack {
public:
    // The shared asset, owned by the content registry.
    const Gift* gift = nullptr;
    int count = 0;

    // A copy of the gift carrying the pack's count; null without a gift.
    std::unique_ptr<Gift> GetGift() const;

    // None (with a fault) for an unknown gift name or a count below 1.
    static std::optional<GiftPack> Read(ContentReader& r, const GiftLookup& lookup);
    static std::vector<GiftPack> ReadList(ContentReader& r, std::string_view name, const GiftLookup& lookup);
    // The counted copies of a list, in order.
    static std::vector<std::unique_ptr<Gift>> GetGifts(const std::vector<GiftPack>& packs);
};

} // namespace lw
