#pragma once
// The frame renderer that the app starts: a software surface of the screen's
// size on which the frame's draw list is rasterised.
//
// Every engine collects the draw list in its render phase when the renderer
// is not running (tests read it through Graphics::frame()) or runs in a
// window; a headless renderer collects only while a screenshot is pending,
// so headless frames cost no drawing work at all. Rasterising is lazy: it
// happens when someone wants the pixels, once per collected frame: the
// window backend each frame (Present), a headless run only when it saves a
// screenshot.

#include <SDL.h>

#include <string>

namespace lw {

class SoftwareRasterizer;

enum class RenderMode { None, Headless, Windowed };

class Renderer {
public:
    // Makes the surface and sets the screen size. Init again to change mode.
    static bool Init(RenderMode mode, int width, int height);
    static void Shutdown();
    static RenderMode mode();
    static bool initialised() { return mode() != RenderMode::None; }

    // Follows a new screen size (a resized window).
    static void Resize(int width, int height);
    // Draws the frame at this fraction of the screen's resolution (within
    // [0.1, 1], 1 at the start); the window stretches it over the whole
    // window. The screen, and so layout and pointer input, keep the window's
    // size. A screenshot saves the frame as drawn.
    static void SetRenderScale(float scale);
    static float renderScale();
    // The last collected frame, rasterised (drawn again only when a newer
    // frame was collected or the size changed). Null when not initialised.
    static SDL_Surface* Rasterize();
    // Writes the last collected frame as a PNG; false (logged) on failure.
    static bool SaveScreenshot(const std::string& path);
    // How many frames were rasterised since Init (tests check laziness).
    static int rasterizedFrames();

    static SoftwareRasterizer* rasterizer();

    // A headless run that will save a screenshot says so (from its start:
    // the last frame before the save must have been collected); Init to
    // headless clears it.
    static void SetScreenshotPending(bool pending);
    // False only for a headless renderer with no screenshot pending.
    static bool FramesWanted();

    // Graphics calls this after each collected frame.
    static void NoteFrameCollected();
};

} // namespace lw
