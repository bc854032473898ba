/*
 * Makes bitmaps of one colour and converts between PNG bytes and tightly packed RGBA pixels
 * through SDL and SDL_image. Decoding checks the header first, then loads the picture, converts it
 * to RGBA32 and copies it out. Encoding lends the pixels to a surface and collects the written
 * bytes in a string through a custom SDL_RWops. Failures of either come back as nullopt.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace lw {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

uint32_t ReadBigEndian32(std::string_view b, size_t at) {
    // Highest byte first: 00 00 01 00 reads as 256. The cast to uint8_t keeps bytes above 127 from
    // turning negative.
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

// The PNG signature and its IHDR chunk, with a size the engine accepts.
bool PlausiblePng(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes are the 8 of the signature and the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. Width and height open the data, at offsets 16 and 20.
    if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || ReadBigEndian32(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR")
        return false;
    uint32_t width = ReadBigEndian32(bytes, 16);
    uint32_t height = ReadBigEndian32(bytes, 20);
    return width >= 1 && height >= 1 && width <= uint32_t(Bitmap::kMaxSide) && height <= uint32_t(Bitmap::kMaxSide);
}

size_t WriteToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes.
    return count;
}

} // namespace

Bitmap Bitmap::Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Bitmap image;
    if (width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    uint8_t rgba[4] = {r, g, b, a};
    uint32_t pixel;
    // Copied as bytes, so that memory holds R, G, B, A on a machine of either byte order, as
    // RGBA32 does.
    std::memcpy(&pixel, rgba, 4);
    image.pixels.assign(size_t(width) * size_t(height), pixel);
    return image;
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
    if (!PlausiblePng(bytes))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw)
        return std::nullopt;
    Surface decoded(IMG_LoadPNG_RW(rw));
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!decoded)
        return std::nullopt;
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;
    Bitmap image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    // Row by row, because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[size_t(y) * size_t(image.width)],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(image.width) * 4);
    return image;
}

std::optional<std::string> Bitmap::EncodePng(const Bitmap& image) {
    if (image.Empty() || image.pixels.size() != size_t(image.width) * size_t(image.height))
        return std::nullopt;
    // The surface borrows the pixels without copying them, so the image must outlive it.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                       image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return std::nullopt;
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return std::nullopt;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = WriteToString;
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // The 1 hands rw over to be closed by the call, which runs the close function above and frees
    // it.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0 || out.empty())
        return std::nullopt;
    return out;
}

} // namespace lw
