#include "platform/render/Fonts.h"

#include "platform/Log.h"
#include "platform/render/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace lw {
namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontState {
    std::string path; // set by SetPath
    // A null entry records that this size and style failed to open, so later lookups return null
    // without trying the file again.
    std::map<int, TTF_Font*> fonts;
    bool ttfReady = false;
    bool ttfFailed = false;
    bool openFailed = false; // logged once per path
    std::string scratch;
    // Fonts opened by a process that never shut the renderer down (tests,
    // tools) are closed at exit, so leak checks see only real leaks.
    ~FontState();
};

FontState& FontsState() {
    static FontState s;
    return s;
}

// Dropping the null entries and the error flag as well lets a new path be tried, and its failure
// logged, afresh.
void CloseAll(FontState& s) {
    for (auto& [key, font] : s.fonts)
        if (font)
            TTF_CloseFont(font);
    s.fonts.clear();
    s.openFailed = false;
}

FontState::~FontState() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    CloseAll(*this);
    if (ttfReady)
        TTF_Quit();
}

bool EnsureTtf(FontState& s) {
    if (s.ttfReady)
        return true;
    if (s.ttfFailed)
        return false;
    if (TTF_Init() != 0) {
        s.ttfFailed = true;
        LW_LOG_ERROR(std::string("text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }
    s.ttfReady = true;
    return true;
}

// The bold face beside a regular file ("DejaVuSans.ttf" → "DejaVuSans-Bold.ttf").
std::string BoldSibling(const std::string& path) {
    // Returns an empty string when no such file exists; the error_code overload keeps a failed
    // lookup from throwing.
    std::filesystem::path p(path);
    std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    return std::filesystem::is_regular_file(bold, ec) ? bold.string() : std::string();
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is 0xC3 0xA9 and counts
// once.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

void Fonts::SetPath(std::string path) {
    FontState& s = FontsState();
    CloseAll(s);
    s.path = std::move(path);
}

std::string Fonts::Path() {
    FontState& s = FontsState();
    if (!s.path.empty())
        return s.path;
    if (const char* env = std::getenv("LANEWARDEN_FONT"); env && *env)
        return env;
    return kDefaultFont;
}

int Fonts::PixelSize(float size) {
    if (!std::isfinite(size))
        return 24;
    return std::clamp(int(std::lround(size)), 4, 300);
}

TTF_Font* Fonts::Get(int pixelSize, int style) {
    FontState& s = FontsState();
    pixelSize = std::clamp(pixelSize, 4, 300);
    // Four keys per size leave room for the two style bits without overlap: size 24 takes 96 to
    // 99, size 25 starts at 100.
    int key = pixelSize * 4 + (style & 3);
    if (auto it = s.fonts.find(key); it != s.fonts.end())
        return it->second;
    if (!EnsureTtf(s))
        return nullptr;
    std::string path = Path();
    TTF_Font* font = nullptr;
    // Stays true until a real bold file opens; the regular file is then opened instead and SDL_ttf
    // thickens it.
    bool synthBold = (style & RichStyleBold) != 0;
    if (synthBold) {
        std::string bold = BoldSibling(path);
        if (!bold.empty() && (font = TTF_OpenFont(bold.c_str(), pixelSize)))
            synthBold = false;
    }
    if (!font)
        font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (!s.openFailed)
            LW_LOG_ERROR("text cannot be drawn: the font '" + path + "' does not open: " + TTF_GetError());
        s.openFailed = true;
    } else {
        int ttfStyle = (synthBold ? TTF_STYLE_BOLD : 0) | ((style & RichStyleItalic) ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, ttfStyle);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    s.fonts[key] = font;
    return font;
}

bool Fonts::Available() {
    return Get(24, 0) != nullptr;
}

FontMetrics Fonts::Metrics(int pixelSize, int style) {
    if (TTF_Font* f = Get(pixelSize, style))
        return {float(TTF_FontHeight(f)), float(TTF_FontAscent(f)), float(TTF_FontLineSkip(f))};
    // Without a font, 20 pixels give a height and line skip of 24 (23.4 rounded up) and an ascent
    // of 19.
    float px = float(std::clamp(pixelSize, 4, 300));
    return {std::ceil(px * 1.17f), std::ceil(px * 0.93f), std::ceil(px * 1.17f)};
}

float Fonts::Width(std::string_view utf8, int pixelSize, int style) {
    if (utf8.empty())
        return 0;
    TTF_Font* f = Get(pixelSize, style);
    if (!f)
        return float(CodePoints(utf8)) * float(std::clamp(pixelSize, 4, 300)) * 0.55f;
    FontState& s = FontsState();
    // TTF_SizeUTF8 needs a terminated string, which a view does not promise; the shared scratch
    // string keeps its capacity between calls.
    s.scratch.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.scratch.c_str(), &w, &h) != 0)
        return 0;
    return float(w);
}

void Fonts::Shutdown() {
    FontState& s = FontsState();
    CloseAll(s);
    if (s.ttfReady)
        TTF_Quit();
    // The cleared flags let the next Get start SDL_ttf again and keep the destructor from quitting
    // it twice. The path set by SetPath is kept.
    s.ttfReady = false;
    s.ttfFailed = false;
}

} // namespace lw
