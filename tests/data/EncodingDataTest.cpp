/*
 * Pins the text form that EncodingData gives to keys and numbers, byte for byte. A key becomes
 * plain Base64, while a number becomes the four bytes of a float, shifted by position and a fixed
 * offset, then Base64. Round trips alone would not notice a changed format, so some tests compare
 * exact text or bytes.
 */
#include "data/EncodingData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace lw {
namespace {

TEST(EncodingDataTest, KeysAreBase64OfTheirAsciiBytes) {
    struct Case {
        const char* key;
        const char* encoded;
        const char* decoded;
    } cases[] = {
        {"Gem", "R2Vt", "Gem"},
        {"Crystal", "Q3J5c3RhbA==", "Crystal"},
        {"StarsLevelhardStage3", "U3RhcnNMZXZlbGhhcmRTdGFnZTM=", "StarsLevelhardStage3"},
        // Outside ASCII: one '?' per character, not per byte.
        {"G\xC3\xA9m", "Rz9t", "G?m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodingData::Encode(std::string_view(c.key)), c.encoded) << c.key;
        EXPECT_EQ(EncodingData::DecodeKey(c.encoded), c.decoded);
    }
}

// Integers go through a single-precision float on the way in and are
// truncated toward zero on the way out.
TEST(EncodingDataTest, NumbersRoundTripAsSinglePrecisionFloats) {
    // The conversions to float happen in this table. Above 2^24 only even integers fit: 16777217
    // lies halfway and rounds to 16777216, while 16777219 rounds up to 16777220, the tie going to
    // the even mantissa.
    struct Case {
        float in;
        float out;
    } cases[] = {
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {-5.0f, -5.0f},
        {0.75f, 0.75f},
        {-0.1f, -0.1f},
        {16777216.0f, 16777216.0f},
        {float(16777217), 16777216.0f},
        {float(16777219), 16777220.0f},
        {float(-16777217), -16777216.0f},
        {float(2147483647), 2147483648.0f},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
    };
    for (const Case& c : cases) {
        std::string text = EncodingData::Encode(c.in);
        // Four bytes make six Base64 characters and two '=' signs, eight in all.
        ASSERT_EQ(text.size(), 8u) << c.in;
        EXPECT_EQ(text.back(), '=') << c.in;
        EXPECT_NE(text.substr(0, 2), "==");
        std::optional<float> back = EncodingData::Decode(text);
        ASSERT_TRUE(back.has_value()) << c.in;
        EXPECT_EQ(*back, c.out) << c.in;
    }
}

TEST(EncodingDataTest, NanAndNegativeZeroKeepTheirBits) {
    for (float f : {std::numeric_limits<float>::quiet_NaN(), -0.0f}) {
        std::optional<float> back = EncodingData::Decode(EncodingData::Encode(f));
        ASSERT_TRUE(back.has_value());
        // The bits are compared because NaN never equals itself and -0.0 equals 0.0, so comparing
        // floats would prove nothing.
        uint32_t a, b;
        std::memcpy(&a, &f, 4);
        std::memcpy(&b, &*back, 4);
        EXPECT_EQ(a, b);
    }
}

// The scrambled bytes are (b[i] + i - K) mod 256 of the little-endian float.
TEST(EncodingDataTest, ScrambledBytesFollowTheFixedOffset) {
    std::optional<std::string> raw = EncodingData::FromBase64(EncodingData::Encode(1.0f));
    ASSERT_TRUE(raw && raw->size() == 4);
    // 1.0f is 0x3F800000, lowest byte first. Adding the index gives 00, 01, 82, 42 before the
    // offset is taken off; the cast to uint8_t does the wrap at 256.
    const uint8_t plain[4] = {0x00, 0x00, 0x80, 0x3F};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(uint8_t((*raw)[size_t(i)]), uint8_t(plain[i] + i - EncodingData::kOffset)) << i;
}

TEST(EncodingDataTest, TextsThatAreNotFourBase64BytesDecodeToNothing) {
    // Some rows are well-formed but have the wrong length: "R2Vt" holds three bytes and "AAAAAAAA"
    // six. Others break the padding or the alphabet.
    for (const char* text : {"", "R2Vt", "AAAAAAAA", "AAAAA===", "not base64", "AAA*AA==", "=AAAAA==", "AAAAAA=A",
                             "AAAAAAA", "AAAAAAAAAAA="})
        EXPECT_FALSE(EncodingData::Decode(text).has_value()) << text;
    // Valid Base64 for three zero bytes, yet refused as a key.
    EXPECT_FALSE(EncodingData::DecodeKey("AAAA").has_value());
    EXPECT_FALSE(EncodingData::DecodeKey("%%%%").has_value());
}

TEST(EncodingDataTest, Base64MatchesTheStandardAlphabet) {
    // The bits of FB FF BF split into the values 62, 63, 62, 63, the two places where Base64
    // variants differ.
    EXPECT_EQ(EncodingData::ToBase64("\xfb\xff\xbf"), "+/+/");
    EXPECT_EQ(EncodingData::FromBase64("+/+/"), "\xfb\xff\xbf");
    EXPECT_EQ(EncodingData::ToBase64("ab"), "YWI=");
    EXPECT_EQ(EncodingData::FromBase64("YWI="), "ab");
}

} // namespace
} // namespace lw
