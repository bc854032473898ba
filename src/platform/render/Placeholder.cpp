#include "platform/render/Placeholder.h"

#include "platform/render/Fonts.h"
#include "platform/render/RichText.h"

#include <SDL_ttf.h>

#include <cctype>
#include <cmath>
#include <string>

namespace lw {
namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distances in pixels from the centre (negative inside); r is the
// shape's radius.
float Distance(PlaceholderShape shape, float x, float y, float r) {
    switch (shape) {
    case PlaceholderShape::Circle:
        return Length(x, y) - r;
    case PlaceholderShape::RoundedSquare: {
        float corner = r * 0.3f;
        // Taking absolute values folds the four corners into one. The return line adds the
        // distance outside the inner box to the depth inside it, and subtracting corner rounds the
        // edge: with r = 10 the inner box reaches 7 and the side lies at 7 + 3 = 10.
        float qx = std::fabs(x) - (r - corner), qy = std::fabs(y) - (r - corner);
        return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - corner;
    }
    case PlaceholderShape::Diamond:
        return (std::fabs(x) + std::fabs(y) - r) / std::sqrt(2.f);
    case PlaceholderShape::Hexagon: {
        const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
        float px = std::fabs(x), py = std::fabs(y);
        // Mirrors a point that lies past the slanted fold line, so that only the flat edge at
        // height h has to be measured. With h = 0.866 r that edge runs from -r/2 to r/2, which
        // puts the corners at distance r.
        float d = 2 * std::min(kx * px + ky * py, 0.f);
        px -= d * kx;
        py -= d * ky;
        float h = r * 0.866f;
        px -= std::clamp(px, -kz * h, kz * h);
        py -= h;
        return Length(px, py) * (py < 0 ? -1.f : 1.f);
    }
    case PlaceholderShape::Triangle: {
        // Pointing up on screen: the surface's y runs down, so flip it.
        const float k = std::sqrt(3.f);
        // Here r is half a side. The shift by r / 4 puts the apex about 0.905 r above the centre
        // and the base about 0.827 r below it, so the shape sits roughly in the middle.
        float px = std::fabs(x), py = -y + r * 0.25f;
        px -= r;
        py += r / k;
        if (px + k * py > 0) {
            float nx = (px - k * py) / 2, ny = (-k * px - py) / 2;
            px = nx;
            py = ny;
        }
        px -= std::clamp(px, -2 * r, 0.f);
        return -Length(px, py) * (py < 0 ? -1.f : 1.f);
    }
    case PlaceholderShape::Shadow:
        // Doubling y makes the ellipse half as tall as it is wide. Halving the result keeps it
        // from changing by more than one per pixel, which the coverage in Make relies on.
        return (Length(x, y * 2.f) - r) / 2.f;
    case PlaceholderShape::Dot:
        return Length(x, y) - r;
    }
    return 0;
}

// Expects h in [0, 360). For h = 128, s = 0.5, v = 0.95: c is 0.475, hp is 2.13 and x is 0.063, so
// the third branch applies and adding m = 0.475 gives about (0.475, 0.95, 0.538).
Color Hsv(float h, float s, float v) {
    float c = v * s, hp = h / 60.f, x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// Only the name is lower-cased, so part must be given in lower case. The bound is written as a sum
// because the sizes are unsigned and a difference would wrap for a short name.
bool Contains(std::string_view name, std::string_view part) {
    for (size_t i = 0; i + part.size() <= name.size(); ++i) {
        bool eq = true;
        for (size_t j = 0; j < part.size() && eq; ++j)
            eq = std::tolower(static_cast<unsigned char>(name[i + j])) == part[j];
        if (eq)
            return true;
    }
    return false;
}

uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

} // namespace

std::string Placeholder::InitialOf(std::string_view name) {
    size_t slash = name.find_last_of('/');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += char(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    // Numbered kinds ("tower1", "tower2") carry their number.
    size_t digits = 0;
    while (digits < name.size() && digits < 2 &&
           std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits])))
        ++digits;
    // A name that starts with a digit keeps just that digit: "2048" gives "2", while "wave123"
    // gives "W23".
    if (digits > 0 && !out.empty() && !std::isdigit(static_cast<unsigned char>(out[0])))
        out += name.substr(name.size() - digits);
    return out;
}

namespace {

void DrawInitial(SDL_Surface* s, std::string_view name, Color fill) {
    std::string letter = Placeholder::InitialOf(name);
    if (letter.empty())
        return;
    // A mark of two or three characters gets the smaller font, 24 instead of 32, to stay inside
    // the shape.
    TTF_Font* font = Fonts::Get(letter.size() > 1 ? Placeholder::kSize * 3 / 8 : Placeholder::kSize / 2, RichStyleBold);
    if (!font)
        return;
    // Weighted brightness of the fill decides the ink: the light green (0.475, 0.95, 0.538) comes
    // to about 0.76 and gets dark ink.
    float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    SDL_Color ink = luma > 0.6f ? SDL_Color{30, 30, 30, 200} : SDL_Color{255, 255, 255, 220};
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, letter.c_str(), ink);
    if (!glyph)
        return;
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{(s->w - glyph->w) / 2, (s->h - glyph->h) / 2, glyph->w, glyph->h};
    SDL_BlitSurface(glyph, nullptr, s, &dst);
    SDL_FreeSurface(glyph);
}

} // namespace

uint32_t Placeholder::Hash(std::string_view name) {
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives the same hash whether char is signed or not. Unlike the word
    // tests in ShapeOf, the hash is case-sensitive.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Final mix (as in MurmurHash3) so that names differing in their last
    // letter spread over every colour and shape.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

PlaceholderShape Placeholder::ShapeOf(std::string_view name) {
    if (Contains(name, "shadow"))
        return PlaceholderShape::Shadow;
    if (Contains(name, "particle"))
        return PlaceholderShape::Dot;
    // Relies on the five hashed shapes having the values 0 to 4, with Shadow and Dot after them.
    return PlaceholderShape(Hash(name) % 5);
}

Color Placeholder::ColorOf(std::string_view name) {
    if (ShapeOf(name) == PlaceholderShape::Shadow)
        return {0, 0, 0, 0.35f};
    if (ShapeOf(name) == PlaceholderShape::Dot)
        return {1, 1, 1, 1};
    // Twelve hues a twelfth of the circle apart, each light or deep, so that
    // two names rarely share both shape and colour.
    uint32_t h = Hash(name);
    // Hue and depth come from different bits: h = 0x1050 gives 261 % 12 = 9, so hue 278, and bit
    // 12 makes it deep.
    float hue = float((h >> 4) % 12) * 30.f + 8.f;
    bool deep = ((h >> 12) & 1) != 0;
    float sat = deep ? 0.78f : 0.5f;
    float val = deep ? 0.78f : 0.95f;
    return Hsv(hue, sat, val);
}

SDL_Surface* Placeholder::Make(std::string_view name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    PlaceholderShape shape = ShapeOf(name);
    Color fill = ColorOf(name);
    Color edge{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1};
    const float r = kSize * 0.5f - 2.5f, outline = 2.5f;
    const float c = kSize * 0.5f;
    SDL_LockSurface(s);
    for (int y = 0; y < kSize; ++y) {
        // Rows are stepped by pitch in bytes, since a row may be longer than its pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            float d = Distance(shape, float(x) + 0.5f - c, float(y) + 0.5f - c, r);
            // Antialiasing over one pixel: d = -0.5 is fully covered, 0 half and 0.5 not at all.
            float cover = std::clamp(0.5f - d, 0.f, 1.f);
            Color px;
            if (shape == PlaceholderShape::Shadow || shape == PlaceholderShape::Dot) {
                // Soft towards the rim.
                px = fill;
                // Alpha is full from 0.35 r inside the rim and falls to a factor of 0.3 at it.
                px.a = fill.a * cover * std::clamp(-d / (r * 0.5f) + 0.3f, 0.f, 1.f);
            } else {
                // Lighter towards the top, the rim in a darker shade.
                float shade = 1.08f - 0.16f * (float(y) / kSize);
                Color body{std::min(1.f, fill.r * shade), std::min(1.f, fill.g * shade), std::min(1.f, fill.b * shade),
                           1};
                // The rim is solid from d = -2 outwards and fades into the body by d = -3.
                float rim = std::clamp(d + outline + 0.5f, 0.f, 1.f);
                px = Color::Lerp(body, edge, rim);
                px.a = cover;
            }
            row[x] = uint32_t(ToByte(px.a)) << 24 | uint32_t(ToByte(px.r)) << 16 | uint32_t(ToByte(px.g)) << 8 |
                     uint32_t(ToByte(px.b));
        }
    }
    // Must come before DrawInitial, because SDL does not allow blitting to a locked surface.
    SDL_UnlockSurface(s);
    if (shape != PlaceholderShape::Shadow && shape != PlaceholderShape::Dot)
        DrawInitial(s, name, fill);
    return s;
}

} // namespace lw
