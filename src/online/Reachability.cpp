/*
 * Asks one installed callback, kept in a function-local static, anew on each call, and answers yes
 * while none is installed.
 */
#include "online/Reachability.h"

namespace lw {
namespace {

std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}

} // namespace

bool Reachability::IsReachable() {
    const std::function<bool()>& source = Source();
    return !source || source();
}

void Reachability::SetSource(std::function<bool()> source) {
    Source() = std::move(source);
}

} // namespace lw
