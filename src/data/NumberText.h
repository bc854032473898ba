#pragma once
// Numbers as they appear inside player-facing texts: the shortest decimal
// form that reads back as the same float ("2", "1.5", "11.7").

#include <charconv>
#include <string>

namespace lw {

inline std::string NumberText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

} // namespace lw
