/*
 * Turns a list of sprite, text, line and rectangle commands into pixels on an SDL surface. Resize
 * must have succeeded before Draw does anything; Draw then clears the frame and hands the
 * commands, in list order, to one helper per kind. The helpers take textures from three caches
 * that belong to the current renderer and are emptied with it. Colour and alpha modulation stay on
 * a cached texture between draws, so a helper sets both before using one. Positions arrive with y
 * pointing up and are turned into SDL's y-down coordinates here.
 */
#include "platform/render/SoftwareRasterizer.h"

#include "platform/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Counted in drawn frames, not in time: an entry last used in frame 10 is out of date from frame
// 311 and goes at the next check, in frame 360.
constexpr uint64_t kEvictAfterFrames = 300;
// Bounds the number of pieces DrawSprite cuts a box into when its tile is very narrow.
constexpr int kMaxTiles = 4096;

// Clamps before rounding, so colours out of range saturate instead of wrapping: 0.5 gives 128 and
// 1.7 gives 255.
Uint8 Byte(float v) {
    return Uint8(std::lround(Mathf::Clamp01(v) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// True when the material would leave the pixels as they are, so the shared base texture can serve.
// The fill colour is not looked at, since without a phase it has no influence.
bool PlainMaterial(const MaterialProps& m) {
    return m.effectAmount <= 0 && m.brightnessAmount == 1 && m.fillPhase <= 0;
}

// Mixes text, size and style into one 64-bit key. Different runs may still share a key, so TextRun
// compares the stored values before it uses an entry.
uint64_t TextKey(std::string_view text, int pixelSize, int style) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= uint64_t(pixelSize) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(style) << 56;
    return h;
}

// A material reduced to small whole numbers, so that nearly equal materials share one cached
// variant. ApplyMaterial works from these same numbers, which makes a texture depend on its key
// alone and not on which material asked first.
struct Quantised {
    int effect, brightness, phase;
    uint8_t fr, fg, fb;
    uint64_t Pack() const {
        // The fields must not overlap: effect and phase reach 63 and take 6 bits, brightness
        // reaches 4 * 63 = 252 and takes 8, and each colour channel takes 8. Widening a range in
        // Quantise means moving the shifts here.
        return uint64_t(effect) | uint64_t(brightness) << 6 | uint64_t(phase) << 14 | uint64_t(fr) << 20 |
               uint64_t(fg) << 28 | uint64_t(fb) << 36;
    }
};

Quantised Quantise(const MaterialProps& m) {
    Quantised q;
    q.effect = int(std::lround(Mathf::Clamp01(m.effectAmount) * 63));
    // One step is 1/63, so a brightness of 1 becomes 63 and is divided back to exactly 1, while
    // 0.5 becomes 32.
    q.brightness = int(std::lround(Mathf::Clamp(m.brightnessAmount, 0, 4) * 63));
    q.phase = int(std::lround(Mathf::Clamp01(m.fillPhase) * 63));
    // When the phase rounds to 0 the fill colour has no effect, so it is zeroed and materials that
    // differ only in it share a variant.
    q.fr = q.phase ? Byte(m.fillColor.r) : 0;
    q.fg = q.phase ? Byte(m.fillColor.g) : 0;
    q.fb = q.phase ? Byte(m.fillColor.b) : 0;
    return q;
}

// The material applied to every pixel: grey by effect, times brightness,
// then towards the fill colour by phase. Alpha is kept.
SDL_Surface* ApplyMaterial(SDL_Surface* src, const Quantised& q) {
    // The caller frees the result; src keeps its pixels. They are read as 32-bit ARGB, so src must
    // be in that format.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    float e = q.effect / 63.f, br = q.brightness / 63.f, ph = q.phase / 63.f;
    SDL_LockSurface(src);
    SDL_LockSurface(out);
    for (int y = 0; y < src->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its visible
        // pixels.
        auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < src->w; ++x) {
            uint32_t p = in[x];
            float a = float(p >> 24), r = float((p >> 16) & 0xff), g = float((p >> 8) & 0xff), b = float(p & 0xff);
            // A pixel of (200, 0, 0) has l = 59.8; with full effect, a brightness of 2 and no
            // phase, all three channels become 119.6 and are stored as 120.
            float l = 0.299f * r + 0.587f * g + 0.114f * b;
            r = (r + (l - r) * e) * br;
            g = (g + (l - g) * e) * br;
            b = (b + (l - b) * e) * br;
            r += (q.fr - r) * ph;
            g += (q.fg - g) * ph;
            b += (q.fb - b) * ph;
            // Brightness can push a channel past 255, which would spill into the neighbouring
            // channel's bits without the clamp.
            auto c = [](float v) { return uint32_t(std::clamp(std::lround(v), 0l, 255l)); };
            o[x] = uint32_t(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(src);
    return out;
}

// Turns p counter-clockwise in the list's y-up space.
Vector2 Rotate(Vector2 p, float cosA, float sinA) {
    return {p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA};
}

} // namespace

SoftwareRasterizer::~SoftwareRasterizer() {
    Release();
}

// Textures go first, while their renderer still exists, and the surface last, because the renderer
// draws into it. Pointers and caches end up empty, so a second call does nothing.
void SoftwareRasterizer::Release() {
    auto destroy = [](auto& map, auto get) {
        for (auto& kv : map)
            if (SDL_Texture* t = get(kv.second))
                SDL_DestroyTexture(t);
        map.clear();
    };
    destroy(m_base, [](CachedTexture& c) { return c.texture; });
    destroy(m_variants, [](CachedTexture& c) { return c.texture; });
    destroy(m_textRuns, [](TextRunTexture& c) { return c.tex.texture; });
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_renderer = nullptr;
    m_surface = nullptr;
}

bool SoftwareRasterizer::Resize(int width, int height, float scale) {
    // Clamped before the comparison, so asking again for a scale out of range does not remake the
    // surface.
    scale = std::clamp(scale, 0.1f, 1.f);
    if (m_surface && m_logicalW == width && m_logicalH == height && m_scale == scale)
        return true;
    // From here on the old surface, renderer and textures are gone even if a later step fails;
    // Draw then returns at once for want of a renderer.
    Release();
    m_logicalW = std::max(1, width);
    m_logicalH = std::max(1, height);
    m_scale = scale;
    // Truncated, but at least one pixel. A width of 1001 at a scale of 0.5 gives 500 pixels, and
    // the render scale is then 500 / 1001 so that the whole screen still fits.
    const int pixelsW = std::max(1, int(scale * float(m_logicalW)));
    const int pixelsH = std::max(1, int(scale * float(m_logicalH)));
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, pixelsW, pixelsH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        LW_LOG_ERROR(std::string("the frame surface cannot be made: ") + SDL_GetError());
        return false;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        LW_LOG_ERROR(std::string("the software renderer cannot be made: ") + SDL_GetError());
        // The surface is dropped too, so the early return above cannot take a half-made state for
        // a finished one.
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
        return false;
    }
    // Everything is drawn in screen coordinates; the renderer scales them
    // (clip rectangles included) to the lowered surface.
    if ((pixelsW != m_logicalW || pixelsH != m_logicalH) &&
        SDL_RenderSetScale(m_renderer, float(pixelsW) / float(m_logicalW), float(pixelsH) / float(m_logicalH)) != 0)
        LW_LOG_ERROR(std::string("the render scale cannot be set: ") + SDL_GetError());
    return true;
}

// Finds or makes the unmodified texture of an image, keyed by the image's id. A failed attempt is
// stored as a null texture and not repeated until Release. Evict leaves this cache alone.
const SoftwareRasterizer::CachedTexture* SoftwareRasterizer::BaseTexture(const SpriteImage& img) {
    auto it = m_base.find(img.id);
    if (it == m_base.end()) {
        CachedTexture c;
        if (img.surface) {
            c.texture = SDL_CreateTextureFromSurface(m_renderer, img.surface);
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
            }
            c.width = img.width;
            c.height = img.height;
        }
        it = m_base.emplace(img.id, c).first;
    }
    it->second.lastUse = m_frame;
    return it->second.texture ? &it->second : nullptr;
}

// Works like BaseTexture, but sends the pixels through ApplyMaterial first and keys the result by
// image id and packed material. A failure is remembered as well, until Evict drops the entry.
const SoftwareRasterizer::CachedTexture* SoftwareRasterizer::VariantTexture(const SpriteImage& img,
                                                                            const MaterialProps& m) {
    Quantised q = Quantise(m);
    VariantKey key{img.id, q.Pack()};
    auto it = m_variants.find(key);
    if (it == m_variants.end()) {
        CachedTexture c;
        if (SDL_Surface* s = img.surface ? ApplyMaterial(img.surface, q) : nullptr) {
            c.texture = SDL_CreateTextureFromSurface(m_renderer, s);
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
            }
            c.width = s->w;
            c.height = s->h;
            // The texture has its own copy of the pixels, so the temporary surface can go.
            SDL_FreeSurface(s);
        }
        ++m_stats.materialVariantsMade;
        it = m_variants.emplace(key, c).first;
    }
    it->second.lastUse = m_frame;
    return it->second.texture ? &it->second : nullptr;
}

// Finds or renders one run of text. The returned pointer survives the adding of other entries,
// since the map does not move its elements, but not the removal of its own entry.
const SoftwareRasterizer::CachedTexture* SoftwareRasterizer::TextRun(const std::string& text, int pixelSize,
                                                                     int style) {
    uint64_t key = TextKey(text, pixelSize, style);
    auto it = m_textRuns.find(key);
    // Same key but another run: the old texture is destroyed and its place taken, so of two
    // clashing runs only the latest is kept.
    if (it != m_textRuns.end() &&
        (it->second.text != text || it->second.pixelSize != pixelSize || it->second.style != style)) {
        if (it->second.tex.texture)
            SDL_DestroyTexture(it->second.tex.texture);
        m_textRuns.erase(it);
        it = m_textRuns.end();
    }
    if (it == m_textRuns.end()) {
        TextRunTexture t;
        t.text = text;
        t.pixelSize = pixelSize;
        t.style = style;
        if (TTF_Font* font = Fonts::Get(pixelSize, style)) {
            // Rendered in white, so that the colour modulation in DrawText can give this one
            // texture any colour.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                t.tex.texture = SDL_CreateTextureFromSurface(m_renderer, s);
                if (t.tex.texture)
                    SDL_SetTextureBlendMode(t.tex.texture, SDL_BLENDMODE_BLEND);
                t.tex.width = s->w;
                t.tex.height = s->h;
                SDL_FreeSurface(s);
            }
        }
        ++m_stats.textRunsRendered;
        // Stored even without a texture, so a run whose font or rendering failed is not tried
        // again at every draw.
        it = m_textRuns.emplace(key, std::move(t)).first;
    }
    it->second.tex.lastUse = m_frame;
    return it->second.tex.texture ? &it->second.tex : nullptr;
}

// The cache keeps ownership of the texture, which dies with the next Release.
SDL_Texture* SoftwareRasterizer::SpriteTexture(std::string_view name) {
    if (!m_renderer)
        return nullptr;
    const CachedTexture* t = BaseTexture(SpriteImages::Get(name));
    return t ? t->texture : nullptr;
}

// A negative width means no clip. Otherwise the edges are rounded outwards, so partly covered
// pixels stay visible: on a screen 100 high, a clip at x 10.4, y 20 of 5 by 10.5 has its top at
// 69.5 and becomes x 10, y 69, 6 by 11.
void SoftwareRasterizer::SetClip(const Rect& clip) {
    if (clip.width < 0) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    float top = float(m_logicalH) - (clip.y + clip.height);
    SDL_Rect r{int(std::floor(clip.x)), int(std::floor(top)), 0, 0};
    r.w = std::max(0, int(std::ceil(clip.x + clip.width)) - r.x);
    r.h = std::max(0, int(std::ceil(top + clip.height)) - r.y);
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SoftwareRasterizer::Draw(const DrawList& list) {
    if (!m_renderer)
        return;
    // Advanced before drawing, so the textures used now carry this frame's number and cannot count
    // as old in Evict.
    ++m_frame;
    m_stats = {};
    m_stats.commands = int(list.size());
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_Color bg = ToSdl(list.background);
    // The frame is cleared opaque, whatever the alpha of the background.
    SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(m_renderer);
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& c = list[i];
        switch (c.kind) {
        case DrawKind::Sprite:
            DrawSprite(list.sprite(c));
            break;
        case DrawKind::Text:
            DrawText(list.text(c));
            break;
        case DrawKind::Line:
            DrawLine(list.line(c));
            break;
        case DrawKind::Rect:
            DrawRect(list.rect(c));
            break;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // SDL may hold drawing commands back in a batch; the surface's pixels are complete only after
    // this flush.
    SDL_RenderFlush(m_renderer);
    // Runs outside the drawing loop, so no texture is destroyed between its lookup and its use.
    if (m_frame % 60 == 0)
        Evict();
}

// Draws a sprite stretched or tiled over its box, cut by its fill, mirrored, and turned about the
// box's centre.
void SoftwareRasterizer::DrawSprite(const SpriteDraw& d) {
    const float W = d.rect.width, H = d.rect.height;
    // The negated test also refuses a size that is NaN.
    if (!(W > 0 && H > 0) || d.color.a <= 0)
        return;
    if (d.clip.width == 0 || d.clip.height == 0)
        return;
    // The size asked for is in surface pixels, not screen units: a 200 by 80 box at a scale of 0.5
    // asks for 100.
    const SpriteImage& img = SpriteImages::Get(d.sprite, int(std::ceil(std::max(W, H) * m_scale)));
    const CachedTexture* t = PlainMaterial(d.material) ? BaseTexture(img) : VariantTexture(img, d.material);
    if (!t)
        return;
    SDL_Texture* tex = t->texture;
    SetClip(d.clip);
    // A full radial fill covers the whole box, so it goes on as an ordinary sprite.
    if (d.fill == FillMethod::Radial360 && d.fillAmount < 1) {
        DrawRadial(d, tex);
        return;
    }
    SDL_Color col = ToSdl(d.color);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);

    const float amount = Mathf::Clamp01(d.fillAmount);
    // The visible part of the box (before rotation), in box space: u right, v up.
    float bu1 = W, bv1 = H;
    if (d.fill == FillMethod::Horizontal)
        bu1 = W * amount;
    if (d.fill == FillMethod::Vertical)
        bv1 = H * amount;
    if (bu1 <= 0 || bv1 <= 0)
        return;

    const float tw = float(t->width), th = float(t->height);
    const float screenTop = float(m_logicalH) - (d.rect.y + H);
    // Vertical: one piece. Strip v (up) maps to texture rows: v = 0 is the last row.
    float sv0 = d.flipY ? H - bv1 : 0, sv1 = d.flipY ? H : bv1;
    // With flipY the rows come from the other end of the texture, because SDL mirrors the piece
    // afterwards. For a box 100 high, a quarter fill and 80 rows, they are rows 60 to 80 unflipped
    // and 0 to 20 flipped.
    float rowTop = th * (1 - sv1 / H), rowBottom = th * (1 - sv0 / H);
    SDL_Rect src{0, int(std::floor(rowTop)), 0, 0};
    // At least one row, as a thin sliver could otherwise round to an empty source.
    src.h = std::max(1, int(std::lround(rowBottom)) - src.y);

    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FPoint centre{d.rect.x + W / 2, screenTop + H / 2};
    const bool turned = d.angle != 0 || flip != 0;

    float tileW = d.tiledWidth > 0 ? std::max(d.tiledWidth, W / kMaxTiles) : W;
    // The offset counts in tiles and only its fraction matters. With tiles 40 wide, 0.25 starts at
    // -10 and -0.25 at -30, so the first tile always reaches the left edge of the box.
    float start = 0;
    if (d.tiledWidth > 0 && d.tileOffset != 0)
        start = -(d.tileOffset - std::floor(d.tileOffset)) * tileW;
    // Visible strip interval (the strip is mirrored into the box when flipped).
    float vis0 = d.flipX ? W - bu1 : 0, vis1 = d.flipX ? W : bu1;
    for (float s = start; s < W; s += tileW) {
        float s0 = std::max({s, 0.f, vis0}), s1 = std::min({s + tileW, W, vis1});
        if (s1 <= s0)
            continue;
        // Finds the texture columns of the part that is left: a 40 wide tile of 80 columns that
        // starts at -10 and is cut at 0 begins at column 20.
        float t0 = (s0 - s) / tileW * tw, t1 = (s1 - s) / tileW * tw;
        src.x = int(std::floor(t0));
        src.w = std::max(1, int(std::lround(t1)) - src.x);
        // Mirrors the piece into the box. With W = 100 and a horizontal fill of 0.3, flipX shows
        // 70 to 100 of the strip, which lands at 0 to 30, so the fill still grows from the left.
        float d0 = d.flipX ? W - s1 : s0, d1 = d.flipX ? W - s0 : s1;
        SDL_FRect dst{d.rect.x + d0, screenTop + (H - bv1), d1 - d0, bv1};
        if (!turned) {
            SDL_RenderCopyF(m_renderer, tex, &src, &dst);
        } else {
            // SDL takes the pivot relative to the piece, so each piece gets the box's centre minus
            // its own corner; otherwise turned tiles would come apart. The angle is negated
            // because SDL turns clockwise and the list counter-clockwise.
            SDL_FPoint c{centre.x - dst.x, centre.y - dst.y};
            SDL_RenderCopyExF(m_renderer, tex, &src, &dst, -double(d.angle), &c, SDL_RendererFlip(flip));
        }
    }
}

void SoftwareRasterizer::DrawRadial(const SpriteDraw& d, SDL_Texture* tex) {
    const float W = d.rect.width, H = d.rect.height;
    float amount = Mathf::Clamp01(d.fillAmount);
    if (amount <= 0)
        return;
    // The tint travels in the vertices here, so modulation left on the shared texture by an
    // earlier draw must be cleared or it would multiply in.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    // Filled clockwise from the top, as a fan from the centre to the box's edge.
    const float hw = W / 2, hh = H / 2;
    // Finds where a ray from the centre leaves the box: the nearer of its hits on the upright and
    // the level sides. A ray parallel to a pair of sides gets a huge distance there instead of a
    // division by zero.
    auto edge = [&](float deg) {
        float a = deg * kDeg2Rad, cx = std::cos(a), cy = std::sin(a);
        float t = std::min(std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f,
                           std::fabs(cy) > 1e-6f ? hh / std::fabs(cy) : 1e30f);
        return Vector2{cx * t, cy * t};
    };
    const float corner = std::atan2(hh, hw) * kRad2Deg;
    const float startDeg = 90, endDeg = 90 - amount * 360;
    // Clockwise from the top, running on below -180 so that the angles only fall. A square box has
    // 45, -45, -135 and -225; at half fill endDeg is -90, so the rim is the top, the two right
    // corners and the bottom.
    const float corners[] = {corner, -corner, -180 + corner, -180 - corner};
    std::vector<Vector2>& rim = m_rim;
    rim.clear();
    rim.push_back(edge(startDeg));
    for (float c : corners)
        if (c > endDeg)
            rim.push_back(edge(c));
    rim.push_back(edge(endDeg));

    const float ca = std::cos(d.angle * kDeg2Rad), sa = std::sin(d.angle * kDeg2Rad);
    const SDL_Color col = ToSdl(d.color);
    const float screenH = float(m_logicalH);
    auto vertex = [&](Vector2 local) {
        // Texture v runs down while the box's y runs up. The flips touch only the texture
        // coordinates, so the fill stays clockwise on screen.
        float u = (local.x + hw) / W, v = 1 - (local.y + hh) / H;
        if (d.flipX)
            u = 1 - u;
        if (d.flipY)
            v = 1 - v;
        Vector2 p = Rotate(local, ca, sa);
        SDL_Vertex vx;
        vx.position = {d.rect.x + hw + p.x, screenH - (d.rect.y + hh + p.y)};
        vx.color = col;
        vx.tex_coord = {u, v};
        return vx;
    };
    m_vertices.clear();
    m_indices.clear();
    m_vertices.push_back(vertex({0, 0}));
    for (const Vector2& p : rim)
        m_vertices.push_back(vertex(p));
    // The triangles share vertex 0, the centre; the four rim points of a half-filled square give
    // three of them.
    for (int i = 1; i + 1 < int(m_vertices.size()); ++i) {
        m_indices.push_back(0);
        m_indices.push_back(i);
        m_indices.push_back(i + 1);
    }
    SDL_RenderGeometry(m_renderer, tex, m_vertices.data(), int(m_vertices.size()), m_indices.data(),
                       int(m_indices.size()));
}

// Gets the laid-out lines, places the block by its vertical alignment and each line by its
// horizontal one, then copies the runs one by one.
void SoftwareRasterizer::DrawText(const TextDraw& d) {
    if (d.text.empty() || d.color.a <= 0 || d.clip.width == 0 || d.clip.height == 0)
        return;
    const TextLayout& layout = TextLayouter::Get(d.text, d.size, d.wrap ? d.rect.width : 0, d.richText, d.tagScale);
    if (layout.lines.empty())
        return;
    SetClip(d.clip);
    const float rectTop = float(m_logicalH) - (d.rect.y + d.rect.height);
    float top = rectTop;
    switch (d.align) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        // Text taller than the box makes this negative, so it overhangs equally above and below.
        top += (d.rect.height - layout.size.y) / 2;
        break;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
        top += d.rect.height - layout.size.y;
        break;
    default:
        break;
    }
    for (const LaidLine& line : layout.lines) {
        float left = d.rect.x;
        switch (d.align) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            left += (d.rect.width - line.width) / 2;
            break;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            left += d.rect.width - line.width;
            break;
        default:
            break;
        }
        for (uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            const LaidRun& run = layout.runs[i];
            // Snapped to whole screen units, so that at full scale glyph textures land on whole
            // pixels and are not smeared.
            float x = std::round(left + run.x), y = std::round(top + run.y);
            if (run.kind == RichRunKind::Sprite) {
                const CachedTexture* t = BaseTexture(SpriteImages::Get(run.text));
                if (!t)
                    continue;
                // An inline sprite keeps its own colours and takes only the alpha of the text.
                SDL_SetTextureColorMod(t->texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(t->texture, Byte(d.color.a));
                SDL_FRect dst{x, y, run.width, run.height};
                SDL_RenderCopyF(m_renderer, t->texture, nullptr, &dst);
                continue;
            }
            if (run.text.empty())
                continue;
            const CachedTexture* t = TextRun(run.text, run.pixelSize, run.style);
            if (!t)
                continue;
            // A run of alpha 0.5 in a text faded to 0.5 is drawn at 0.25.
            Color c = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * d.color.a} : d.color;
            SDL_Color sc = ToSdl(c);
            SDL_SetTextureColorMod(t->texture, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(t->texture, sc.a);
            SDL_FRect dst{x, y, float(t->width), float(t->height)};
            SDL_RenderCopyF(m_renderer, t->texture, nullptr, &dst);
        }
    }
}

void SoftwareRasterizer::DrawLine(const LineDraw& d) {
    if (d.count < 2 || d.width <= 0)
        return;
    // Lines are not clipped, so the clip of an earlier command has to be lifted.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const float screenH = float(m_logicalH);
    // Thin lines of one colour go to SDL's own line drawing; a gradient needs the strip below,
    // where each vertex has its colour.
    if (d.width <= 1.5f && !d.gradient) {
        SDL_Color c = ToSdl(d.color);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        m_points.clear();
        for (size_t i = 0; i < d.count; ++i)
            m_points.push_back({d.points[i].x, screenH - d.points[i].y});
        if (d.loop)
            m_points.push_back(m_points.front());
        SDL_RenderDrawLinesF(m_renderer, m_points.data(), int(m_points.size()));
        return;
    }
    // A mitred strip: one pair of vertices per point, so a see-through line
    // is blended once everywhere.
    std::vector<Vector2>& pts = m_scratch;
    pts.clear();
    // Points within 0.01 of the last one kept are dropped, since a segment without length has no
    // direction to take a normal from.
    for (size_t i = 0; i < d.count; ++i)
        if (pts.empty() || (d.points[i] - pts.back()).SqrMagnitude() > 1e-4f)
            pts.push_back(d.points[i]);
    bool loop = d.loop && pts.size() > 2;
    if (loop && (pts.front() - pts.back()).SqrMagnitude() <= 1e-4f)
        pts.pop_back();
    const size_t n = pts.size();
    if (n < 2)
        return;
    // The closing segment of a loop is left out, so the last point has the full end colour and the
    // closing segment runs back to the start colour.
    float total = 0;
    for (size_t i = 1; i < n; ++i)
        total += Vector2::Distance(pts[i - 1], pts[i]);
    const float hw = d.width / 2;
    m_vertices.clear();
    m_indices.clear();
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
        Vector2 p = pts[i];
        // The modulo wraps round for loops; at the ends of an open line the wrapped neighbour is
        // read but not used.
        Vector2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        Vector2 d0 = hasPrev ? (p - prev).Normalized() : (next - p).Normalized();
        Vector2 d1 = hasNext ? (next - p).Normalized() : d0;
        Vector2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
        // The offset follows the mean of both normals, lengthened so the edges keep the full width
        // through a bend. At a right angle the dot product is about 0.707, so a width of 4 gives
        // 2.83 instead of 2. The floor of 0.25 holds sharp spikes to four times the half width.
        Vector2 m = (n0 + n1).Normalized();
        float len = hw;
        // The line doubles back on itself here: the normals cancel out and leave no mean
        // direction.
        if (m.SqrMagnitude() < 1e-6f)
            m = n1;
        else
            len = hw / std::max(Vector2::Dot(m, n1), 0.25f);
        if (i > 0)
            along += Vector2::Distance(pts[i - 1], p);
        Color c = d.gradient ? Color::Lerp(d.color, d.endColor, total > 0 ? along / total : 0) : d.color;
        SDL_Color sc = ToSdl(c);
        Vector2 a = p + m * len, b = p - m * len;
        m_vertices.push_back({{a.x, screenH - a.y}, sc, {0, 0}});
        m_vertices.push_back({{b.x, screenH - b.y}, sc, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        int a0 = int(2 * i), b0 = a0 + 1, a1 = int(2 * ((i + 1) % n)), b1 = a1 + 1;
        // Two triangles per segment, 0, 1, 2 and 1, 3, 2 for the first. In a loop the last segment
        // joins back to vertices 0 and 1.
        m_indices.insert(m_indices.end(), {a0, b0, a1, b0, b1, a1});
    }
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), int(m_vertices.size()), m_indices.data(),
                       int(m_indices.size()));
}

void SoftwareRasterizer::DrawRect(const RectDraw& d) {
    if (!(d.rect.width > 0 && d.rect.height > 0) || d.color.a <= 0 || d.clip.width == 0 || d.clip.height == 0)
        return;
    SetClip(d.clip);
    SDL_Color c = ToSdl(d.color);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{d.rect.x, float(m_logicalH) - (d.rect.y + d.rect.height), d.rect.width, d.rect.height};
    SDL_RenderFillRectF(m_renderer, &r);
}

// Drops old variants and text runs. Remembered failures age in the same way, so they get another
// try after a while without use.
void SoftwareRasterizer::Evict() {
    for (auto it = m_variants.begin(); it != m_variants.end();) {
        if (it->second.lastUse + kEvictAfterFrames < m_frame) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = m_variants.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textRuns.begin(); it != m_textRuns.end();) {
        if (it->second.tex.lastUse + kEvictAfterFrames < m_frame) {
            if (it->second.tex.texture)
                SDL_DestroyTexture(it->second.tex.texture);
            it = m_textRuns.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace lw
