/*
 * Turns parallel lists of gift names and counts into owned gifts that the caller may change
 * freely.
 */
#include "meta/TemplateGifts.h"

#include "data/ResourcesData.h"
#include "platform/Log.h"

namespace lw {

std::vector<std::unique_ptr<Gift>> TemplateGifts(const std::vector<std::string>& names,
                                                 const std::vector<int32_t>& counts, std::string_view owner) {
    std::vector<std::unique_ptr<Gift>> gifts;
    for (size_t i = 0; i < names.size(); ++i) {
        const Gift* asset = ResourcesData::GetGift(names[i]);
        // A counts list shorter than names reads as 0 here, which the next test rejects.
        const int count = i < counts.size() ? counts[i] : 0;
        if (!asset || count < 1) {
            LW_LOG_ERROR(std::string(owner) + ": the pack " + names[i] + " has no gift asset or no count; skipped");
            continue;
        }
        // The count is set on the clone, so the shared asset keeps its own.
        gifts.push_back(asset->CloneGift());
        gifts.back()->count = count;
    }
    return gifts;
}

} // namespace lw
