/*
 * Keeps the decoded picture of each sprite name, loading it at the first request from a PNG or SVG
 * file, or making a placeholder. A request goes to the cached entry, then to the file listing and
 * the loader; one with a pixel size may add another rasterisation of an SVG. Pictures put in at
 * run time share the same cache, which is asked before the files. The state is shared without a
 * lock, and a reference handed out lasts only until its entry is dropped.
 */
#include "platform/render/SpriteImages.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/render/Placeholder.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/SvgImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace lw {
namespace {

// Lets the maps be searched with a string_view directly, without building a std::string for each
// lookup.
struct SpriteImagesHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

enum class SpriteFileKind { Png, Svg };

struct SpriteFile {
    std::string path; // relative to the root
    SpriteFileKind kind = SpriteFileKind::Png;
};

// A rasterisation for drawing, by the longer side it was asked for (the
// library may round the surface's sides).
struct SpriteSized {
    int side = 0;
    SpriteImage image;
};

// Holds plain surface pointers that do not free themselves: code that removes an entry must free
// them first, as FreeAll and SpriteImagesForget do.
struct SpriteEntry {
    SpriteImage natural;
    std::string svg; // the text, kept for the other sizes; empty when there are none
    std::vector<SpriteSized> sized;
};

struct ImageState {
    std::unordered_map<std::string, SpriteEntry, SpriteImagesHash, std::equal_to<>> images;
    // The sprite files under the root, by every name that reaches them.
    std::unordered_map<std::string, SpriteFile, SpriteImagesHash, std::equal_to<>> files;
    // The root the listing was made for; FindSpriteFile lists again when the current root differs.
    std::string root;
    bool listed = false;
    // Runs on through Clear and replacements, so a new picture does not pick up a texture cached
    // under an old id.
    uint32_t nextId = 1;
    size_t rasterisations = 0;
    void FreeAll() {
        for (auto& [name, e] : images) {
            if (e.natural.surface)
                SDL_FreeSurface(e.natural.surface);
            for (SpriteSized& s : e.sized)
                SDL_FreeSurface(s.image.surface);
        }
        images.clear();
    }
    // Surfaces still cached at exit are freed, so leak checks see only real leaks.
    ~ImageState() { FreeAll(); }
};

ImageState& SpriteImagesState() {
    static ImageState s;
    return s;
}

// Later entries of one name do not replace earlier ones: the listing is
// sorted and PNGs are listed first, so a PNG wins and then the first path.
void AddSpriteFile(ImageState& s, const std::string& file, SpriteFileKind kind) {
    std::string_view rel = file;
    if (rel.rfind("sprites/", 0) == 0)
        rel.remove_prefix(8);
    // Both listed extensions have four characters. The file sprites/ui/coin.png is reached as
    // ui/coin.png, ui/coin, coin and coin.png.
    std::string_view noExt = rel.substr(0, rel.size() - 4);
    SpriteFile f{file, kind};
    s.files.emplace(rel, f);
    s.files.emplace(noExt, f);
    size_t slash = noExt.find_last_of('/');
    if (slash != std::string_view::npos) {
        s.files.emplace(noExt.substr(slash + 1), f);
        s.files.emplace(rel.substr(slash + 1), f);
    }
}

void ListFiles(ImageState& s) {
    s.root = Assets::Root();
    s.files.clear();
    for (const std::string& f : Assets::List("sprites", ".png"))
        AddSpriteFile(s, f, SpriteFileKind::Png);
    for (const std::string& f : Assets::List("sprites", ".svg"))
        AddSpriteFile(s, f, SpriteFileKind::Svg);
    s.listed = true;
}

// Lists the files on first use or after a change of root. The pointer is good until the next
// listing; an empty name finds nothing.
const SpriteFile* FindSpriteFile(ImageState& s, std::string_view name) {
    if (!s.listed || s.root != Assets::Root())
        ListFiles(s);
    auto it = name.empty() ? s.files.end() : s.files.find(name);
    return it == s.files.end() ? nullptr : &it->second;
}

// The caller owns the surface. It is converted because the rasterizer's material pass reads pixels
// as 32-bit ARGB.
SDL_Surface* LoadPng(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        LW_LOG_ERROR("sprite '" + path + "' does not load: " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!conv)
        LW_LOG_ERROR("sprite '" + path + "' does not convert: " + SDL_GetError());
    return conv;
}

// Counts only the drawings that succeed; the caller owns the surface.
SDL_Surface* RasteriseSprite(ImageState& s, const std::string& text, int w, int h, std::string_view what) {
    std::string error;
    SDL_Surface* surface = SvgImage::Rasterise(text, w, h, error);
    if (!surface)
        LW_LOG_ERROR("sprite '" + std::string(what) + "' does not draw: " + error);
    else
        ++s.rasterisations;
    return surface;
}

// Gives back an entry with a new id in every case. A file that is missing or unreadable leads to a
// placeholder, which is cached like a picture, so the file is not tried again at each draw.
SpriteEntry LoadSpriteEntry(ImageState& s, std::string_view name) {
    SpriteEntry e;
    if (const SpriteFile* file = FindSpriteFile(s, name)) {
        const std::string path = s.root + "/" + file->path;
        if (file->kind == SpriteFileKind::Png) {
            e.natural.surface = LoadPng(path);
        } else if (std::optional<std::string> text = Assets::LoadText(file->path)) {
            SvgSize size = SvgImage::NaturalSize(*text);
            e.natural.surface = RasteriseSprite(s, *text, std::max(size.width, 1), std::max(size.height, 1), path);
            // Text is kept only once it has drawn, so a non-empty svg marks an entry that can be
            // made in other sizes.
            if (e.natural.surface)
                e.svg = std::move(*text);
        }
    }
    if (!e.natural.surface) {
        e.natural.surface = Placeholder::Make(name);
        e.natural.placeholder = true;
        e.svg.clear();
    }
    if (e.natural.surface) {
        e.natural.width = e.natural.surface->w;
        e.natural.height = e.natural.surface->h;
    }
    e.natural.id = s.nextId++;
    return e;
}

// Loads on a miss. The reference stays good while other sprites are added, as the map does not
// move its elements.
SpriteEntry& SpriteEntryOf(std::string_view name) {
    ImageState& s = SpriteImagesState();
    if (auto it = s.images.find(name); it != s.images.end())
        return it->second;
    return s.images.emplace(std::string(name), LoadSpriteEntry(s, name)).first->second;
}

} // namespace

const SpriteImage& SpriteImages::Get(std::string_view name) {
    return SpriteEntryOf(name).natural;
}

// Rounds up by doubling from the smallest side, so a sprite that grows by a few pixels mostly
// keeps its picture. Zero or less gives the smallest side; a huge request stops at the first step
// that reaches the maximum.
int SpriteImages::RasterSide(int pixels) {
    int side = kMinRasterSide;
    while (side < pixels && side < kMaxRasterSide)
        side *= 2;
    return side;
}

const SpriteImage& SpriteImages::Get(std::string_view name, int pixels) {
    SpriteEntry& e = SpriteEntryOf(name);
    // PNGs, placeholders and runtime sprites have no SVG text and come back in their one size.
    if (e.svg.empty() || e.natural.width <= 0 || e.natural.height <= 0)
        return e.natural;
    const int side = RasterSide(pixels);
    const int natural = std::max(e.natural.width, e.natural.height);
    if (side == natural)
        return e.natural;
    for (const SpriteSized& sized : e.sized)
        if (sized.side == side)
            return sized.image;
    // One factor for both sides keeps the proportions: 100 by 50 at a side of 256 gives 2.56 and
    // so 256 by 128. A very thin picture still gets at least one pixel.
    const float k = float(side) / float(natural);
    const int w = std::max(1, int(std::lround(e.natural.width * k)));
    const int h = std::max(1, int(std::lround(e.natural.height * k)));
    ImageState& s = SpriteImagesState();
    SDL_Surface* surface = RasteriseSprite(s, e.svg, w, h, name);
    if (!surface) {
        // The picture read at load: this is a library fault, logged once;
        // from now on the natural size draws at every size.
        e.svg.clear();
        return e.natural;
    }
    if (e.sized.empty()) // every size it may take, so references stay good until Clear
        e.sized.reserve(8);
    SpriteImage img;
    img.surface = surface;
    img.width = surface->w;
    img.height = surface->h;
    img.id = s.nextId++;
    e.sized.push_back({side, img});
    return e.sized.back().image;
}

// Asks the file listing only and loads nothing, so runtime sprites and placeholders do not count.
bool SpriteImages::HasFile(std::string_view name) {
    return FindSpriteFile(SpriteImagesState(), name) != nullptr;
}

// Drops runtime sprites too, and ends every reference that Get has handed out.
void SpriteImages::Clear() {
    ImageState& s = SpriteImagesState();
    s.FreeAll();
    s.files.clear();
    s.listed = false;
    s.rasterisations = 0;
}

// Includes placeholders and runtime sprites, and counts a name once however many sizes it has.
size_t SpriteImages::Count() {
    return SpriteImagesState().images.size();
}

size_t SpriteImages::Rasterisations() {
    return SpriteImagesState().rasterisations;
}

namespace {
void SpriteImagesForget(ImageState& s, std::string_view name) {
    auto it = s.images.find(name);
    if (it == s.images.end())
        return;
    if (it->second.natural.surface)
        SDL_FreeSurface(it->second.natural.surface);
    for (SpriteSized& sized : it->second.sized)
        SDL_FreeSurface(sized.image.surface);
    s.images.erase(it);
}
} // namespace

bool RuntimeSprites::Put(std::string_view name, std::string_view pngBytes) {
    if (name.empty() || pngBytes.empty())
        return false;
    // SDL reads the caller's bytes in place, which works because decoding ends before Put returns.
    // The 1 makes IMG_Load_RW close the reader, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(pngBytes.data(), int(pngBytes.size()));
    SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!raw)
        return false;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!conv)
        return false;
    ImageState& s = SpriteImagesState();
    // The old entry goes only once the new picture is ready, so a failed Put leaves it in place.
    // It has to go before the emplace, which would otherwise keep it, even if it is just a
    // placeholder from an earlier draw.
    SpriteImagesForget(s, name);
    SpriteEntry entry;
    entry.natural.surface = conv;
    entry.natural.width = conv->w;
    entry.natural.height = conv->h;
    // The new id makes the rasterizer build a new texture instead of showing the replaced picture.
    entry.natural.id = s.nextId++;
    s.images.emplace(std::string(name), std::move(entry));
    return true;
}

bool RuntimeSprites::Has(std::string_view name) {
    ImageState& s = SpriteImagesState();
    auto it = s.images.find(name);
    // A placeholder cached by an earlier draw has an entry too, but does not count.
    return it != s.images.end() && !it->second.natural.placeholder;
}

void RuntimeSprites::Forget(std::string_view name) {
    SpriteImagesForget(SpriteImagesState(), name);
}

} // namespace lw
