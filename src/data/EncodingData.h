#pragma once
// The key encoding and the number scrambler of the preference store.
//
// A key is stored under the standard Base64 of its ASCII bytes ("Gem" under
// "R2Vt"; a character outside ASCII becomes '?'). A number is stored as the
// Base64 of its single-precision float's four little-endian bytes, byte i
// replaced by (b[i] + i - K) mod 256: eight characters ending in '='. K is a
// build constant. This keeps casual edits out of the save file; it is not
// protection of any kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class EncodingData {
public:
    // The fixed offset of the scrambler. Changing it makes every stored number unreadable.
    static constexpr uint8_t kOffset = 0x5B;

    static std::string Encode(std::string_view key);
    static std::string Encode(float value);
    // The value of a scrambled text; none when it is not Base64 of exactly four bytes.
    static std::optional<float> Decode(std::string_view text);
    // The key of an encoded key; none when the text is not Base64 of ASCII text.
    static std::optional<std::string> DecodeKey(std::string_view text);

    static std::string ToBase64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);
};

} // namespace lw
