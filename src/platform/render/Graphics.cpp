/*
 * Keeps the registered draw sources and the one draw list they fill. CollectFrame clears the list,
 * opens it for drawing, calls the sources in turn, closes it again and has it sorted. The draw
 * calls reach the list only in between, which Accepting checks for them. Measuring text and
 * sprites skips that check, so it also works outside the render phase.
 */
#include "platform/render/Graphics.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <vector>

namespace lw {
namespace {

// Room for the sprites, lines and particles a battle has on at once.
constexpr size_t kGraphicsReservedSources = 4096;

struct GraphicsState {
    GraphicsState() { sources.reserve(kGraphicsReservedSources); }
    std::vector<IDrawSource*> sources;
    DrawList frame;
    // True while CollectFrame steps through sources by index, when no entry may change its place.
    bool walking = false;
    bool removedDuringWalk = false;
    bool collecting = false;
    bool warnedOutside = false;
};

GraphicsState& TheGraphicsState() {
    static GraphicsState s;
    return s;
}

bool Accepting() {
    GraphicsState& s = TheGraphicsState();
    if (s.collecting)
        return true;
    if (!s.warnedOutside) {
        s.warnedOutside = true;
        LW_LOG_ERROR("a draw call came outside the render phase; draw from an IDrawSource");
    }
    return false;
}

} // namespace

void Graphics::AddSource(IDrawSource* source) {
    if (!LW_CHECK(source != nullptr))
        return;
    GraphicsState& s = TheGraphicsState();
    // A source is held once however often it is added, so it cannot draw twice in a frame.
    if (std::find(s.sources.begin(), s.sources.end(), source) == s.sources.end())
        s.sources.push_back(source);
}

// Unknown sources are ignored, so a component may call this both when disabled and when destroyed.
void Graphics::RemoveSource(IDrawSource* source) {
    GraphicsState& s = TheGraphicsState();
    auto it = std::find(s.sources.begin(), s.sources.end(), source);
    if (it == s.sources.end())
        return;
    // Erasing here would shift the rest under the running loop: if B of A, B, C removed itself at
    // index 1, C would move there and be skipped. A null keeps the places and is passed over.
    if (s.walking) {
        *it = nullptr;
        s.removedDuringWalk = true;
    } else {
        s.sources.erase(it);
    }
}

void Graphics::Sprite(const SpriteDraw& d) {
    if (Accepting())
        TheGraphicsState().frame.Add(d);
}

void Graphics::Text(const TextDraw& d) {
    if (Accepting())
        TheGraphicsState().frame.Add(d);
}

void Graphics::Line(const LineDraw& d) {
    if (Accepting())
        TheGraphicsState().frame.Add(d);
}

void Graphics::FillRect(const RectDraw& d) {
    if (Accepting())
        TheGraphicsState().frame.Add(d);
}

Vector2 Graphics::MeasureText(std::string_view text, float size, float wrapWidth, bool richText, float tagScale) {
    return TextLayouter::Get(text, size, wrapWidth, richText, tagScale).size;
}

Vector2 Graphics::SpriteSize(std::string_view sprite) {
    const SpriteImage& img = SpriteImages::Get(sprite);
    return {float(img.width), float(img.height)};
}

const DrawList& Graphics::frame() {
    return TheGraphicsState().frame;
}

void Graphics::CollectFrame() {
    GraphicsState& s = TheGraphicsState();
    // Stops a source's Draw from starting a second collection, which would clear the list being
    // filled.
    if (!LW_CHECK(!s.walking))
        return;
    TextLayouter::EndFrame();
    s.frame.Clear();
    if (Camera* cam = Camera::main())
        s.frame.background = cam->backgroundColor;
    s.collecting = true;
    s.walking = true;
    // Sources added during the walk draw from the next frame on.
    size_t count = s.sources.size();
    for (size_t i = 0; i < count; ++i)
        if (IDrawSource* src = s.sources[i])
            src->Draw();
    s.walking = false;
    s.collecting = false;
    // The nulls can go now that no loop depends on the indices.
    if (s.removedDuringWalk) {
        std::erase(s.sources, nullptr);
        s.removedDuringWalk = false;
    }
    // Comes after the last draw call, since it fixes the views into storage that grows with each
    // one.
    s.frame.Finish();
    Renderer::NoteFrameCollected();
}

} // namespace lw
