#pragma once
// Draws a DrawList onto an ARGB8888 surface with SDL's software renderer.
// The same pixels serve the window (copied to the screen each frame) and
// headless screenshots.
//
// Textures are made once per sprite image, per material variant (grey,
// brightness and fill colour are applied per pixel, since the software
// renderer has no shaders) and per run of text; the variant and text caches
// forget what has not been drawn for a few seconds.

#include "platform/render/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lw {

struct SpriteImage;
struct TextLayout;

struct RasterStats {
    int commands = 0;
    int textRunsRendered = 0; // glyph runs rendered anew this frame (not from the cache)
    int materialVariantsMade = 0;
};

class SoftwareRasterizer {
public:
    SoftwareRasterizer() = default;
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // (Re)makes the surface and its renderer for a screen of width x height;
    // the caches start empty. With a scale below 1 the surface has that
    // fraction of the screen's pixels (truncated) and every drawing is
    // scaled down onto it (the scale is kept within [0.1, 1]).
    bool Resize(int width, int height, float scale = 1);
    void Draw(const DrawList& list);

    SDL_Surface* surface() const { return m_surface; }
    SDL_Renderer* renderer() const { return m_renderer; }
    // The surface's pixels.
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    // The screen it draws (the coordinates of the draw list), and the scale.
    int logicalWidth() const { return m_surface ? m_logicalW : 0; }
    int logicalHeight() const { return m_surface ? m_logicalH : 0; }
    float scale() const { return m_scale; }
    const RasterStats& stats() const { return m_stats; }
    // The texture of a sprite as drawn without a material (benchmarks blit it directly).
    SDL_Texture* SpriteTexture(std::string_view name);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUse = 0;
    };
    struct VariantKey {
        uint32_t image;
        uint64_t props;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantHash {
        size_t operator()(const VariantKey& k) const { return std::hash<uint64_t>{}(k.props * 31 + k.image); }
    };
    struct TextRunTexture {
        std::string text;
        int pixelSize = 0, style = 0;
        CachedTexture tex;
    };

    void Release();
    const CachedTexture* BaseTexture(const SpriteImage& img);
    const CachedTexture* VariantTexture(const SpriteImage& img, const MaterialProps& m);
    const CachedTexture* TextRun(const std::string& text, int pixelSize, int style);
    void SetClip(const Rect& clip);
    void DrawSprite(const SpriteDraw& d);
    void DrawRadial(const SpriteDraw& d, SDL_Texture* tex);
    void DrawText(const TextDraw& d);
    void DrawLine(const LineDraw& d);
    void DrawRect(const RectDraw& d);
    void Evict();

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_logicalW = 0, m_logicalH = 0;
    float m_scale = 1;
    std::unordered_map<uint32_t, CachedTexture> m_base;
    std::unordered_map<VariantKey, CachedTexture, VariantHash> m_variants;
    std::unordered_map<uint64_t, TextRunTexture> m_textRuns;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_FPoint> m_points;
    std::vector<Vector2> m_scratch;
    std::vector<Vector2> m_rim;
    uint64_t m_frame = 0;
    RasterStats m_stats;
};

} // namespace lw
