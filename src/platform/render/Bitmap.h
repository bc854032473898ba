#pragma once
// A picture in memory, in the engine's own terms: width, height and RGBA
// pixels (8 bits a channel, straight alpha, rows top to bottom), so that game
// code reads, keeps and writes images without the backend's types.
//
// PNG is the one file format. Decoding checks the header's size before any
// pixel is read: an image wider or higher than kMaxSide, or bytes that are no
// PNG, read as none. Encoding and decoding may run on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct Bitmap {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // width * height, each 0xAABBGGRR in memory order R, G, B, A

    bool Empty() const { return width <= 0 || height <= 0; }

    // A width x height picture of one colour (r, g, b, a in 0-255).
    static Bitmap Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    static std::optional<Bitmap> DecodePng(std::string_view bytes);
    // None when the image is empty or could not be encoded.
    static std::optional<std::string> EncodePng(const Bitmap& image);
};

} // namespace lw
