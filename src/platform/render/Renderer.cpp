/*
 * Keeps the one software rasteriser of the process and decides when it has to draw. Init creates
 * it, NoteFrameCollected marks the picture stale, and Rasterize draws Graphics::frame() only if
 * the dirty flag is set, so repeated calls for one frame share the same pixels. Resizing and
 * rescaling go through the same flag. All functions work on a single static state without locking,
 * so calls from several threads would need to be serialised by the callers.
 */
#include "platform/render/Renderer.h"

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/Fonts.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/render/SpriteImages.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace lw {
namespace {

struct RendererState {
    RenderMode mode = RenderMode::None;
    std::unique_ptr<SoftwareRasterizer> raster;
    // Set when the surface no longer matches the collected frame or the size; cleared only by
    // Rasterize.
    bool dirty = true;
    bool screenshotPending = false;
    // Whether any frame was collected since Init: a headless renderer that
    // was never asked for frames has nothing to save.
    bool collected = false;
    int rasterized = 0;
    float scale = 1;
};

RendererState& TheRendererState() {
    static RendererState s;
    return s;
}

} // namespace

bool Renderer::Init(RenderMode mode, int width, int height) {
    RendererState& s = TheRendererState();
    if (mode == RenderMode::None) {
        // Asking for no renderer is a full shutdown, which also drops the sprite images and fonts
        // and puts the scale back to 1.
        Shutdown();
        return true;
    }
    if (!s.raster)
        s.raster = std::make_unique<SoftwareRasterizer>();
    Screen::SetSize(width, height);
    // Uses the size that Screen reports after SetSize, and the stored scale, so a scale set before
    // Init takes effect here.
    if (!s.raster->Resize(Screen::width(), Screen::height(), s.scale)) {
        s.raster.reset();
        s.mode = RenderMode::None;
        return false;
    }
    s.mode = mode;
    s.dirty = true;
    s.screenshotPending = false;
    s.collected = false;
    s.rasterized = 0;
    return true;
}

void Renderer::Shutdown() {
    RendererState& s = TheRendererState();
    s.raster.reset();
    s.mode = RenderMode::None;
    s.dirty = true;
    s.scale = 1;
    SpriteImages::Clear();
    Fonts::Shutdown();
}

RenderMode Renderer::mode() {
    return TheRendererState().mode;
}

void Renderer::Resize(int width, int height) {
    Screen::SetSize(width, height);
    RendererState& s = TheRendererState();
    if (s.raster && s.raster->Resize(Screen::width(), Screen::height(), s.scale))
        s.dirty = true;
}

void Renderer::SetRenderScale(float scale) {
    RendererState& s = TheRendererState();
    // Stored even without a rasteriser; the next Init picks it up unless Shutdown comes first.
    s.scale = std::clamp(scale, 0.1f, 1.f);
    if (s.raster && s.raster->Resize(Screen::width(), Screen::height(), s.scale))
        s.dirty = true;
}

float Renderer::renderScale() {
    return TheRendererState().scale;
}

SDL_Surface* Renderer::Rasterize() {
    RendererState& s = TheRendererState();
    if (!s.raster)
        return nullptr;
    // Catches a screen size that was changed without going through Resize. The logical size is
    // compared, not the surface's, which may be smaller because of the scale.
    if (s.raster->logicalWidth() != Screen::width() || s.raster->logicalHeight() != Screen::height()) {
        if (!s.raster->Resize(Screen::width(), Screen::height(), s.scale))
            return nullptr;
        s.dirty = true;
    }
    if (s.dirty) {
        s.raster->Draw(Graphics::frame());
        s.dirty = false;
        ++s.rasterized;
    }
    return s.raster->surface();
}

bool Renderer::SaveScreenshot(const std::string& path) {
    // Checked before Rasterize, which would otherwise draw whatever the frame list holds and save
    // it as if it were a real frame.
    if (TheRendererState().mode == RenderMode::Headless && !TheRendererState().collected) {
        LW_LOG_ERROR("no screenshot: no frame was collected for it (a headless run says it will save one "
                     "from its start, SetScreenshotPending)");
        return false;
    }
    SDL_Surface* surface = Rasterize();
    if (!surface) {
        LW_LOG_ERROR("no screenshot: the renderer is not running");
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        LW_LOG_ERROR("the screenshot '" + path + "' was not written: " + IMG_GetError());
        return false;
    }
    return true;
}

int Renderer::rasterizedFrames() {
    return TheRendererState().rasterized;
}

SoftwareRasterizer* Renderer::rasterizer() {
    // Null without a rasteriser; the pointer is dead after Shutdown or a failed Init, so it should
    // not be kept.
    return TheRendererState().raster.get();
}

void Renderer::SetScreenshotPending(bool pending) {
    TheRendererState().screenshotPending = pending;
}

bool Renderer::FramesWanted() {
    const RendererState& s = TheRendererState();
    // Mode None counts as wanting frames, so the draw list can be read without any surface.
    return s.mode != RenderMode::Headless || s.screenshotPending;
}

void Renderer::NoteFrameCollected() {
    TheRendererState().dirty = true;
    TheRendererState().collected = true;
}

} // namespace lw
