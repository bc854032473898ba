/*
 * Converts keys and floats to Base64 text and back. A float is split into four bytes, each shifted
 * by an amount that depends on its position, and then encoded; Decode undoes these steps in
 * reverse order. A key is only reduced to ASCII before encoding. The decoding methods return an
 * empty optional for malformed text.
 */
#include "data/EncodingData.h"

#include <cstring>

namespace lw {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for any character outside the alphabet, '=' and white space included, so padding must
// be handled before the call.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string EncodingData::ToBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Each byte goes through uint8_t first, because a signed char above 0x7F would spread its
        // sign over the neighbouring bits.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // One byte left over fills two characters, the second padded with zero bits: "A" becomes
    // "QQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> EncodingData::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int s[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + size_t(k)];
            // Padding counts only in the last two places of the last group; anywhere else '='
            // reaches a check below and fails.
            if (c == '=' && last && k >= 2) {
                s[k] = 0;
                ++pad;
                continue;
            }
            // Nothing but padding may follow padding, so "QQ=A" is refused.
            if (pad > 0)
                return std::nullopt;
            s[k] = Sextet(c);
            if (s[k] < 0)
                return std::nullopt;
        }
        uint32_t v = uint32_t(s[0]) << 18 | uint32_t(s[1]) << 12 | uint32_t(s[2]) << 6 | uint32_t(s[3]);
        out += char(v >> 16 & 0xFF);
        // Each '=' stands for one byte less: two leave one byte, one leaves two.
        if (pad < 2)
            out += char(v >> 8 & 0xFF);
        if (pad < 1)
            out += char(v & 0xFF);
    }
    return out;
}

// Keys that differ only in characters outside ASCII give the same text, and DecodeKey cannot bring
// those characters back.
std::string EncodingData::Encode(std::string_view key) {
    std::string ascii;
    ascii.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        if (c < 0x80) {
            ascii += char(c);
        } else if ((c & 0xC0) != 0x80) {
            // One '?' per character: a lead byte stands for its continuation bytes too.
            ascii += '?';
        }
    }
    return ToBase64(ascii);
}

std::string EncodingData::Encode(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[4];
    for (int i = 0; i < 4; ++i) {
        // Shifting takes the lowest byte first, whatever the byte order of the machine.
        uint8_t b = uint8_t(bits >> (8 * i));
        // The cast wraps modulo 256, so Decode can reverse the shift exactly by applying it with
        // the signs swapped.
        bytes[i] = char(uint8_t(b + i - kOffset));
    }
    return ToBase64(std::string_view(bytes, 4));
}

std::optional<float> EncodingData::Decode(std::string_view text) {
    std::optional<std::string> bytes = FromBase64(text);
    // The loop below indexes four bytes, so any other length must stop here.
    if (!bytes || bytes->size() != 4)
        return std::nullopt;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = uint8_t(uint8_t((*bytes)[size_t(i)]) - i + kOffset);
        bits |= uint32_t(b) << (8 * i);
    }
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<std::string> EncodingData::DecodeKey(std::string_view text) {
    std::optional<std::string> bytes = FromBase64(text);
    if (!bytes || bytes->empty())
        return std::nullopt;
    // Bytes 0x20 to 0x7F pass. Encode keeps control characters, so a key holding a tab can be
    // encoded but is refused here.
    for (char c : *bytes)
        if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20)
            return std::nullopt;
    return bytes;
}

} // namespace lw
