#pragma once
// The frame's draw list. Renderer components (sprites, lines, trails,
// particles, UI images and texts) add commands in the engine's render phase;
// the active backend (a window, or the headless software surface) sorts and
// rasterises them once per frame.
//
// Coordinates are screen pixels with the origin at the bottom-left (see
// Screen.h). Commands are drawn in order of (pass, layer, order, depth
// descending, submission): the world pass (0) under the UI pass (1); within
// a pass a higher sorting layer and order draw later; at equal layer and
// order a lower depth (z, which follows y in the battle view) draws later,
// so lower units stand in front. UI commands use depth 0 and their
// hierarchy order as `order`.
//
// The draw list copies the strings and points it is given, so they need
// only live for the call. Draw calls outside the render phase (outside an
// IDrawSource's Draw) are dropped with an error logged once.

#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// Per-instance material values that the shaders of the game use.
struct MaterialProps {
    float effectAmount = 0;      // "_EffectAmount": 0 colour .. 1 grey
    float brightnessAmount = 1;  // "_BrightnessAmount": 1 unchanged, lower is darker
    Color fillColor{1, 1, 1, 0}; // "_FillColor"
    float fillPhase = 0;         // "_FillPhase": 0 none .. 1 the fill colour over the whole sprite
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct SpriteDraw {
    std::string_view sprite; // by name; unknown names draw a generated placeholder
    Rect rect;               // where the sprite's box lands on screen, before rotation
    float angle = 0;         // degrees, counter-clockwise, about the rect's centre
    Color color{};
    bool flipX = false, flipY = false;
    int pass = 0, layer = 0, order = 0;
    float depth = 0;
    MaterialProps material{};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    float tiledWidth = 0;    // > 0: repeat the sprite horizontally every `tiledWidth` pixels
    float tileOffset = 0;    // with tiledWidth: the tiles slide left by this fraction of a tile (scrolling)
    Rect clip{0, 0, -1, -1}; // a negative width means no clipping
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextDraw {
    std::string_view text;
    Rect rect;
    float size = 24; // pixels
    Color color{};
    TextAlign align = TextAlign::MiddleCenter;
    bool richText = true; // false: tags are shown as typed (text from other players)
    bool wrap = true;
    float tagScale = 1; // pixels per text unit of <size=N> tags (the canvas scale)
    int pass = 1, layer = 0, order = 0;
    float depth = 0;
    Rect clip{0, 0, -1, -1};
};

struct LineDraw {
    const Vector2* points = nullptr; // screen points
    size_t count = 0;
    float width = 2;
    Color color{};
    // With gradient the colour runs from `color` at the first point to
    // `endColor` at the last.
    Color endColor{};
    bool gradient = false;
    bool loop = false;
    int pass = 0, layer = 0, order = 0;
    float depth = 0;
};

struct RectDraw {
    Rect rect;
    Color color{};
    int pass = 1, layer = 0, order = 0;
    float depth = 0;
    Rect clip{0, 0, -1, -1};
};

// Anything that draws: renderer components and the UI canvas register a
// source while enabled; each source's Draw runs once per frame in the
// engine's render phase, in registration order.
class IDrawSource {
public:
    virtual ~IDrawSource() = default;
    virtual void Draw() = 0;
};

class DrawList;

class Graphics {
public:
    static void AddSource(IDrawSource* source);
    static void RemoveSource(IDrawSource* source);

    static void Sprite(const SpriteDraw& d);
    static void Text(const TextDraw& d);
    static void Line(const LineDraw& d);
    static void FillRect(const RectDraw& d);

    // The size a text takes when laid out at `size`, wrapped at `wrapWidth`
    // (0: no wrapping).
    static Vector2 MeasureText(std::string_view text, float size, float wrapWidth, bool richText = true,
                               float tagScale = 1);
    // The natural size of a sprite in pixels (placeholders have one too).
    static Vector2 SpriteSize(std::string_view sprite);

    // The last collected frame, in draw order (see DrawList.h): what a
    // player would see, for tests and tools. Valid until the next render
    // phase starts.
    static const DrawList& frame();

    // The render phase: clears the list, asks every source to draw, sorts.
    // Every engine runs it from its render hook; tests without an engine may
    // call it directly.
    static void CollectFrame();
};

} // namespace lw
