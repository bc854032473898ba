#include "platform/render/SpriteImages.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/render/Placeholder.h"
#include "platform/render/RuntimeSprites.h"

#include <SDL_image.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace lw {
namespace {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct ImageState {
    std::unordered_map<std::string, SpriteImage, StringHash, std::equal_to<>> images;
    // The sprite files under the root, by their name with and without
    // folder and extension, so that a missing name is known without a lookup.
    std::unordered_set<std::string, StringHash, std::equal_to<>> files;
    std::string root;
    bool listed = false;
    uint32_t nextId = 1;
    // Surfaces still cached at exit are freed, so leak checks see only real leaks.
    ~ImageState() {
        for (auto& [name, img] : images)
            if (img.surface)
                SDL_FreeSurface(img.surface);
    }
};

ImageState& SpriteImagesState() {
    static ImageState s;
    return s;
}

void ListFiles(ImageState& s) {
    s.root = Assets::Root();
    s.files.clear();
    for (const std::string& f : Assets::List("sprites", ".png")) {
        std::string_view rel = f;
        if (rel.rfind("sprites/", 0) == 0)
            rel.remove_prefix(8);
        std::string_view noExt = rel.substr(0, rel.size() - 4);
        s.files.emplace(rel);
        s.files.emplace(noExt);
        size_t slash = noExt.find_last_of('/');
        if (slash != std::string_view::npos) {
            s.files.emplace(noExt.substr(slash + 1));
            s.files.emplace(rel.substr(slash + 1));
        }
    }
    s.listed = true;
}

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

} // namespace

const SpriteImage& SpriteImages::Get(std::string_view name) {
    ImageState& s = SpriteImagesState();
    if (auto it = s.images.find(name); it != s.images.end())
        return it->second;
    if (!s.listed || s.root != Assets::Root())
        ListFiles(s);
    SpriteImage img;
    if (!name.empty() && s.files.contains(name))
        if (std::optional<std::string> path = Assets::SpritePath(name))
            img.surface = LoadPng(*path);
    if (!img.surface) {
        img.surface = Placeholder::Make(name);
        img.placeholder = true;
    }
    if (img.surface) {
        img.width = img.surface->w;
        img.height = img.surface->h;
    }
    img.id = s.nextId++;
    return s.images.emplace(std::string(name), img).first->second;
}

void SpriteImages::Clear() {
    ImageState& s = SpriteImagesState();
    for (auto& [name, img] : s.images)
        if (img.surface)
            SDL_FreeSurface(img.surface);
    s.images.clear();
    s.files.clear();
    s.listed = false;
}

size_t SpriteImages::Count() {
    return SpriteImagesState().images.size();
}

bool RuntimeSprites::Put(std::string_view name, std::string_view pngBytes) {
    if (name.empty() || pngBytes.empty())
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(pngBytes.data(), int(pngBytes.size()));
    SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!raw)
        return false;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!conv)
        return false;
    ImageState& s = SpriteImagesState();
    if (auto it = s.images.find(name); it != s.images.end()) {
        if (it->second.surface)
            SDL_FreeSurface(it->second.surface);
        s.images.erase(it);
    }
    SpriteImage img;
    img.surface = conv;
    img.width = conv->w;
    img.height = conv->h;
    img.id = s.nextId++;
    s.images.emplace(std::string(name), img);
    return true;
}

bool RuntimeSprites::Has(std::string_view name) {
    ImageState& s = SpriteImagesState();
    auto it = s.images.find(name);
    return it != s.images.end() && !it->second.placeholder;
}

void RuntimeSprites::Forget(std::string_view name) {
    ImageState& s = SpriteImagesState();
    if (auto it = s.images.find(name); it != s.images.end()) {
        if (it->second.surface)
            SDL_FreeSurface(it->second.surface);
        s.images.erase(it);
    }
}

} // namespace lw
