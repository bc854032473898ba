#pragma once
// The reward packs a board's template lists as parallel fields: gift asset
// names and counts. Each pack gives a counted copy of its content gift; a
// name with no gift asset, or a count below 1 (or missing), is logged with
// `owner` and skipped.

#include "data/Gift.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

std::vector<std::unique_ptr<Gift>> TemplateGifts(const std::vector<std::string>& names,
                                                 const std::vector<int32_t>& counts, std::string_view owner);

} // namespace lw
