#pragma once
// One frame's draw commands: filled during the render phase, then sorted
// into draw order (see Graphics.h for the order) and kept until the next
// render phase, so that a backend can rasterise it later (a screenshot after
// the last frame) and tests can read what was drawn.
//
// The list copies every string and point array it is given into its own
// storage; the views in the records it hands out point there and stay valid
// until the next Clear. Storage is reused from frame to frame, so a steady
// frame allocates nothing.

#include "platform/render/Graphics.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class DrawKind { Sprite, Text, Line, Rect };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    uint32_t index = 0; // into the records of its kind
    int pass = 0, layer = 0, order = 0;
    float depth = 0;
    uint32_t seq = 0; // submission order
};

class DrawList {
public:
    void Clear();
    void Add(const SpriteDraw& d);
    void Add(const TextDraw& d);
    void Add(const LineDraw& d);
    void Add(const RectDraw& d);
    // Fixes the views into the list's storage and sorts into draw order.
    void Finish();

    // The screen's clear colour for this frame (the main camera's background).
    Color background{0, 0, 0, 1};

    size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    // The i-th command in draw order (after Finish).
    const DrawCommand& operator[](size_t i) const { return m_commands[m_order[i]]; }
    const SpriteDraw& sprite(const DrawCommand& c) const { return m_sprites[c.index].d; }
    const TextDraw& text(const DrawCommand& c) const { return m_texts[c.index].d; }
    const LineDraw& line(const DrawCommand& c) const { return m_lines[c.index].d; }
    const RectDraw& rect(const DrawCommand& c) const { return m_rects[c.index]; }

    // Inspection helpers, in draw order.
    std::vector<const TextDraw*> Texts() const;
    std::vector<const SpriteDraw*> Sprites() const;
    // The first text whose tag-stripped content contains `part`, or null.
    const TextDraw* FindText(std::string_view part) const;
    // The sprites drawn under that name, in draw order.
    std::vector<const SpriteDraw*> SpritesNamed(std::string_view name) const;
    // The position in draw order of the first command of a sprite or text
    // with that name or content, or -1: for tests of what covers what.
    int DrawIndexOf(std::string_view nameOrText) const;

private:
    struct Span {
        uint32_t offset = 0, length = 0;
    };
    struct SpriteRec {
        SpriteDraw d;
        Span name;
    };
    struct TextRec {
        TextDraw d;
        Span text;
    };
    struct LineRec {
        LineDraw d;
        uint32_t first = 0;
    };

    Span Store(std::string_view s);
    void Push(DrawKind kind, uint32_t index, int pass, int layer, int order, float depth);

    std::vector<DrawCommand> m_commands;
    std::vector<uint32_t> m_order;
    std::vector<SpriteRec> m_sprites;
    std::vector<TextRec> m_texts;
    std::vector<LineRec> m_lines;
    std::vector<RectDraw> m_rects;
    std::vector<Vector2> m_points;
    std::string m_chars;
    bool m_finished = false;
};

} // namespace lw
