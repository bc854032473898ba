#pragma once
// The game's window: SDL2, resizable, showing the frames that the software
// renderer draws (the same pixels a headless screenshot saves).
//
// The app's loop:
//     SdlWindow::Open("Lanewarden", 1280, 720);
//     while (SdlWindow::PumpEvents()) {
//         engine.Tick(SdlWindow::frameSeconds());
//         SdlWindow::Present();
//     }
//     SdlWindow::Close();
//
// PumpEvents feeds the window's input to Input (the mouse is pointer -1,
// touches are pointers 0..n in the order they went down; y is turned to
// count from the bottom), keys by lower-case name ("escape", "space",
// "return", "a", "left"), the wheel as scroll, and a resize to Screen and
// the renderer. Present shows the last collected frame and then waits out
// the rest of the frame at Time::targetFrameRate() (no waiting at 0 or less).
// Main thread only; one window per process.

#include <string>

namespace lw {

class SdlWindow {
public:
    // Opens the window and starts the renderer in windowed mode; false
    // (logged) when there is no display or SDL fails.
    static bool Open(const std::string& title, int width, int height);
    static bool isOpen();
    // False once the player closed the window (or the system asked to quit).
    static bool PumpEvents();
    static void Present();
    // Real seconds between the last two Presents, within [0, 0.1]: the step
    // to pass to Engine::Tick (1/60 before the first Present).
    static float frameSeconds();
    static void Close();
};

} // namespace lw
