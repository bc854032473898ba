/*
 * Keeps the one installed source in a function-local static. Installing another destroys the
 * previous one, so pointers obtained earlier must not be kept.
 */
#include "meta/ArenaBoardSource.h"

namespace lw {
namespace {

std::unique_ptr<IArenaBoardSource>& ArenaBoardSourceSlot() {
    static std::unique_ptr<IArenaBoardSource> source;
    return source;
}

} // namespace

IArenaBoardSource* ArenaBoardSource() {
    return ArenaBoardSourceSlot().get();
}

void SetArenaBoardSource(std::unique_ptr<IArenaBoardSource> source) {
    ArenaBoardSourceSlot() = std::move(source);
}

} // namespace lw
