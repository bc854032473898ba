#pragma once
// The player's avatar code: 0 is none, -1 ... -32 name the built-in avatar
// pictures "default_1" ... "default_32" (tags of the asset "SpriteAssets"),
// any other value a country flag. Stored as GameDatas::national.

#include <string>

namespace lw {

enum class CountryCode : int {
    none = 0,
};

struct CountryCodes {
    static constexpr int kDefaults = 32;

    // "none", "default_1" ... "default_32", else the decimal number.
    static std::string Name(int code) {
        if (code == 0)
            return "none";
        if (code < 0 && code >= -kDefaults)
            return "default_" + std::to_string(-code);
        return std::to_string(code);
    }
    static bool IsBuiltIn(int code) { return code < 0; }
};

} // namespace lw
