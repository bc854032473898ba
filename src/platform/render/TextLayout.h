#pragma once
// Rich text laid out into lines of runs, ready to draw: wrapping at spaces
// (a word wider than the line is broken between characters), line breaks,
// inline sprites as high as their line, and the preferred size.
//
// Layouts are cached by their text and values, so a text that does not
// change is laid out once; the cache forgets layouts unused for a while
// (EndFrame ages it). A reference from Get stays valid until the next
// EndFrame or Clear.

#include "platform/Math.h"
#include "platform/render/RichText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct LaidRun {
    RichRunKind kind = RichRunKind::Text; // Text or Sprite
    std::string text;                     // UTF-8, or the sprite's name
    int pixelSize = 24;
    int style = RichStyleNone;
    bool hasColor = false;
    Color color{};
    float x = 0;     // from the left end of its line
    float y = 0;     // top of the run, down from the top of the text
    float width = 0; // advance
    float height = 0;
};

struct LaidLine {
    float width = 0;
    float top = 0; // down from the top of the text
    float height = 0;
    uint32_t firstRun = 0, runCount = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    std::vector<LaidRun> runs;
    Vector2 size{}; // widest line, total height
};

class TextLayouter {
public:
    // `wrapWidth` <= 0 lays every line out unwrapped.
    static const TextLayout& Get(std::string_view text, float size, float wrapWidth, bool rich, float tagScale = 1);
    // Lays out without the cache.
    static TextLayout Build(std::string_view text, float size, float wrapWidth, bool rich, float tagScale = 1);
    static void EndFrame();
    static void Clear();
    static size_t CacheSize();
};

} // namespace lw
