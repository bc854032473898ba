#pragma once
// The screen (window or headless surface) size in pixels. Screen points
// have their origin at the bottom-left corner, x to the right, y up.

namespace lw {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
};

} // namespace lw
