// A busy frame drawn by the software renderer (500 sprites, 100 texts and 50
// rects through the draw list: collection, sorting, material and text caches,
// rasterising) beside the same blits made straight on the same SDL renderer,
// so the cost of the draw list itself shows. The same frame with its units
// (walkers, brutes, warlords) drawn on their rigs, posed every frame mid-stride,
// shows what the rigs cost; the same again with a boss of a boss stage on the
// field, drawn at its size on its rig: the Eyestone with its two hands, the
// MachineOctopus with its five tentacles, Ghidorad2 or Pinett; and once more
// with every unit in its hurt flinch (the hurt clip laid over the stride, the
// colour flashed).
#include "platform/Assets.h"
#include "platform/Random.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRig.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {
namespace {

constexpr int kSprites = 500, kTexts = 100, kRects = 50;
// The shipped drawn sprites, one of a kind each: towers, units, arrows, icons, effects.
const char* const kNames[] = {"tower_archer_1", "tower_archer_3", "tower_trooper_2", "enemy_walker", "enemy_brute",
                              "enemy_warlord",  "arrow_archer",   "arrow_hit_spark", "icon_gold",    "coin",
                              "effect_burn",    "shadow",         "control_flag",    "gem"};

// The first skeleton found in a shipped template, or null.
std::shared_ptr<const SkeletonData> BenchSkeletonOf(const std::string& templateName) {
    std::optional<nlohmann::json> j = Assets::LoadJson("templates/" + templateName);
    if (!j)
        return nullptr;
    std::vector<const nlohmann::json*> todo{&*j};
    while (!todo.empty()) {
        const nlohmann::json* n = todo.back();
        todo.pop_back();
        if (n->is_object()) {
            if (auto it = n->find("skeleton"); it != n->end() && it->is_object())
                return SkeletonData::FromJson(*it, templateName);
            for (const auto& v : *n)
                todo.push_back(&v);
        } else if (n->is_array()) {
            for (const auto& v : *n)
                todo.push_back(&v);
        }
    }
    return nullptr;
}

// One unit walking on its rig.
struct BenchRig {
    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    Skeleton skeleton;
    std::vector<RigJoint> joints;
    std::vector<RigPiece> pieces;
    const SkeletonClip* hurt = nullptr;
};

// A boss drawn on its rig in a fixed box of the screen.
struct RenderBenchBoss {
    BenchRig rig;
    SpriteDraw draw;
};

BenchRig RenderBenchRigOf(std::shared_ptr<const SkeletonData> data, const char* clip) {
    BenchRig r;
    r.data = std::move(data);
    if (!r.data || r.data->parts.empty())
        return r;
    r.state = std::make_unique<AnimationState>(r.data.get());
    r.skeleton.SetData(r.data.get());
    r.state->SetAnimation(0, clip, true);
    r.joints.resize(r.data->parts.size());
    r.pieces.resize(r.data->parts.size());
    r.hurt = r.data->FindClip("hurt");
    return r;
}

struct Scene : IDrawSource {
    // Unit sprites drawn on their rigs instead of whole.
    bool rigged = false;
    bool flinching = false;
    std::vector<BenchRig> rigs; // one per unit kind, by the kind's sprite name
    std::vector<RenderBenchBoss> bosses;
    std::vector<SpriteDraw> sprites;
    std::vector<TextDraw> texts;
    std::vector<std::string> strings;
    std::vector<RectDraw> rects;

    Scene() {
        RandomSource rnd(3);
        for (int i = 0; i < kSprites; ++i) {
            SpriteDraw d;
            d.sprite = kNames[i % std::size(kNames)];
            float size = rnd.Range(32.f, 64.f);
            d.rect = {rnd.Range(0.f, 1240.f), rnd.Range(0.f, 680.f), size, size};
            d.depth = d.rect.y;
            d.flipX = i % 3 == 0;
            if (i % 10 == 0)
                d.material.effectAmount = 1;
            sprites.push_back(d);
        }
        for (int i = 0; i < kTexts; ++i)
            strings.push_back("Gold <color=#ffd700>" + std::to_string(100 + i) + "</color> wave " +
                              std::to_string(i % 12));
        for (int i = 0; i < kTexts; ++i) {
            TextDraw t;
            t.text = strings[size_t(i)];
            t.rect = {float(i % 5) * 250, float(i / 5) * 34, 240, 32};
            t.size = 20;
            t.align = TextAlign::MiddleLeft;
            texts.push_back(t);
        }
        for (int i = 0; i < kRects; ++i) {
            RectDraw r;
            r.rect = {rnd.Range(0.f, 1200.f), rnd.Range(0.f, 650.f), 80, 60};
            r.color = {0.2f, 0.3f, 0.5f, 0.6f};
            rects.push_back(r);
        }
    }
    void LoadRigs() {
        for (const char* t : {"Enemy_walker", "Enemy_brute", "Enemy_warlord"})
            if (BenchRig r = RenderBenchRigOf(BenchSkeletonOf(t), "run"); r.state)
                rigs.push_back(std::move(r));
    }
    // The boss fights: the bosses a stage shows at once, each in its box (pixels).
    struct Place {
        const char* skeleton;
        Rect box;
    };
    static constexpr int kFights = 4;
    void LoadBosses(int fight) {
        static const std::vector<Place> kPlaces[kFights] = {{{"Eyestone", {80, 60, 420, 300}},
                                                             {"EyestoneHand", {90, 330, 96, 84}},
                                                             {"EyestoneHand", {400, 330, 96, 84}}},
                                                            {{"MachineOctopus", {700, 80, 240, 180}},
                                                             {"OctopusTentacle", {640, 300, 66, 121}},
                                                             {"OctopusTentacle", {720, 300, 66, 121}},
                                                             {"OctopusTentacle", {800, 300, 66, 121}},
                                                             {"OctopusTentacle", {880, 300, 66, 121}},
                                                             {"OctopusTentacle", {960, 300, 66, 121}}},
                                                            {{"Ghidorad2", {200, 300, 216, 180}}},
                                                            {{"Pinett", {1000, 400, 144, 144}}}};
        for (const Place& p : kPlaces[fight]) {
            RenderBenchBoss b{RenderBenchRigOf(SkeletonData::Load(p.skeleton), "idle"), {}};
            if (!b.rig.state)
                continue;
            b.draw.sprite = b.rig.data->sprite;
            b.draw.rect = p.box;
            b.draw.depth = p.box.y + p.box.height;
            bosses.push_back(std::move(b));
        }
    }
    BenchRig* RigOf(std::string_view sprite) {
        for (BenchRig& r : rigs)
            if (r.data->sprite == sprite)
                return &r;
        return nullptr;
    }
    static void DrawRig(BenchRig& r, const SpriteDraw& d, bool flinching) {
        // The unit's box is its skeleton's box: its pieces scale with it.
        Vector2 ppu{d.rect.width / r.data->size.x, d.rect.height / r.data->size.y};
        Vector2 origin{d.rect.x + d.rect.width * r.data->pivot.x, d.rect.y + d.rect.height * r.data->pivot.y};
        PoseRig(*r.data, *r.state, r.skeleton, {}, 1, d.flipX, r.joints.data(), r.pieces.data(), nullptr,
                flinching ? r.hurt : nullptr, 0.06f);
        for (const RigPiece& p : r.pieces) {
            SpriteDraw part = d;
            part.sprite = p.sprite;
            part.rect = {origin.x + (p.centre.x - 0.5f * p.size.x) * ppu.x,
                         origin.y + (p.centre.y - 0.5f * p.size.y) * ppu.y, p.size.x * ppu.x, p.size.y * ppu.y};
            part.angle = p.angle;
            part.flipX = p.flipX;
            if (flinching)
                part.color = {part.color.r, part.color.g * 0.6f, part.color.b * 0.6f, part.color.a};
            Graphics::Sprite(part);
        }
    }
    void Draw() override {
        for (BenchRig& r : rigs)
            r.state->Update(1 / 60.f);
        for (const SpriteDraw& d : sprites) {
            if (BenchRig* r = rigged ? RigOf(d.sprite) : nullptr)
                DrawRig(*r, d, flinching);
            else
                Graphics::Sprite(d);
        }
        for (RenderBenchBoss& b : bosses) {
            b.rig.state->Update(1 / 60.f);
            DrawRig(b.rig, b.draw, false);
        }
        for (const RectDraw& r : rects)
            Graphics::FillRect(r);
        for (const TextDraw& t : texts)
            Graphics::Text(t);
    }
};

constexpr int kFlinching = 2 + Scene::kFights;

class RenderFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        Renderer::Init(RenderMode::Headless, 1280, 720);
        scene = new Scene();
        // Argument 0: the units drawn whole; 1: on their rigs; 2 to 5: and a
        // boss fight on its rigs; 6: the units on their rigs, every one flinching.
        if (state.range(0) >= 1) {
            scene->rigged = true;
            scene->flinching = state.range(0) == kFlinching;
            scene->LoadRigs();
        }
        if (state.range(0) >= 2 && state.range(0) < kFlinching)
            scene->LoadBosses(int(state.range(0)) - 2);
        Graphics::AddSource(scene);
        Graphics::CollectFrame();
        Renderer::rasterizer()->Draw(Graphics::frame()); // warm the caches
    }
    void TearDown(benchmark::State&) override {
        Graphics::RemoveSource(scene);
        delete scene;
        Renderer::Shutdown();
    }
    Scene* scene = nullptr;
};

BENCHMARK_DEFINE_F(RenderFixture, CollectOnly)(benchmark::State& state) {
    for (auto _ : state) {
        Graphics::CollectFrame();
        benchmark::DoNotOptimize(Graphics::frame().size());
    }
}

BENCHMARK_DEFINE_F(RenderFixture, DrawListSoftware)(benchmark::State& state) {
    SoftwareRasterizer* r = Renderer::rasterizer();
    for (auto _ : state) {
        Graphics::CollectFrame();
        r->Draw(Graphics::frame());
    }
}

// The same pictures blitted straight: textures made beforehand, no sorting,
// no layout, colour mods set per blit as the draw list does.
BENCHMARK_DEFINE_F(RenderFixture, DirectSdlBlits)(benchmark::State& state) {
    SoftwareRasterizer* raster = Renderer::rasterizer();
    SDL_Renderer* sdl = raster->renderer();
    const float h = float(raster->height());
    std::vector<SDL_Texture*> sprites;
    for (const SpriteDraw& d : scene->sprites)
        sprites.push_back(raster->SpriteTexture(d.sprite));
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textRects;
    TTF_Font* font = Fonts::Get(20, 0);
    for (const TextDraw& t : scene->texts) {
        std::string plain = "Gold " + std::string(t.text.substr(t.text.find('>') + 1, 3)) + " wave";
        SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, plain.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        texts.push_back(s ? SDL_CreateTextureFromSurface(sdl, s) : nullptr);
        textRects.push_back({t.rect.x, h - t.rect.y - 24, s ? float(s->w) : 0, s ? float(s->h) : 0});
        if (s)
            SDL_FreeSurface(s);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteDraw& d = scene->sprites[i];
            SDL_FRect dst{d.rect.x, h - d.rect.y - d.rect.height, d.rect.width, d.rect.height};
            SDL_SetTextureColorMod(sprites[i], 255, 255, 255);
            SDL_SetTextureAlphaMod(sprites[i], 255);
            if (d.flipX)
                SDL_RenderCopyExF(sdl, sprites[i], nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else
                SDL_RenderCopyF(sdl, sprites[i], nullptr, &dst);
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const RectDraw& r : scene->rects) {
            SDL_SetRenderDrawColor(sdl, 51, 77, 128, 153);
            SDL_FRect dst{r.rect.x, h - r.rect.y - r.rect.height, r.rect.width, r.rect.height};
            SDL_RenderFillRectF(sdl, &dst);
        }
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                SDL_RenderCopyF(sdl, texts[i], nullptr, &textRects[i]);
        SDL_RenderFlush(sdl);
    }
    for (SDL_Texture* t : texts)
        if (t)
            SDL_DestroyTexture(t);
}

BENCHMARK_REGISTER_F(RenderFixture, CollectOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(RenderFixture, DrawListSoftware)
    ->DenseRange(0, 1 + Scene::kFights)
    ->Arg(kFlinching)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(RenderFixture, DirectSdlBlits)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lw
