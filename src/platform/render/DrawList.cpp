/*
 * Collects one frame's sprites, texts, lines and rectangles, then sorts them for drawing. Each Add
 * copies its record into a list for its kind and pushes a command that refers to it by index.
 * Strings and points go into shared buffers, held as offsets until Finish turns them into views
 * and pointers and sorts the order. After Finish nothing more is added until Clear. The lookups at
 * the end walk the commands by index.
 */
#include "platform/render/DrawList.h"

#include "platform/Log.h"
#include "platform/render/RichText.h"

#include <algorithm>

namespace lw {

void DrawList::Clear() {
    // Clearing the vectors keeps their room, so a later fill of the same size need not allocate
    // them again.
    m_commands.clear();
    m_order.clear();
    m_sprites.clear();
    m_texts.clear();
    m_lines.clear();
    m_rects.clear();
    m_points.clear();
    m_chars.clear();
    m_finished = false;
    background = {0, 0, 0, 1};
}

DrawList::Span DrawList::Store(std::string_view s) {
    // An offset stays right when m_chars grows and moves; a view into it would not. With 10
    // characters stored, adding "abc" gives the span {10, 3}.
    Span span{uint32_t(m_chars.size()), uint32_t(s.size())};
    m_chars.append(s);
    return span;
}

void DrawList::Push(DrawKind kind, uint32_t index, int pass, int layer, int order, float depth) {
    // The last value, the command's place in the order of adding, settles ties in Finish.
    m_commands.push_back({kind, index, pass, layer, order, depth, uint32_t(m_commands.size())});
}

void DrawList::Add(const SpriteDraw& d) {
    if (!LW_CHECK(!m_finished))
        return;
    m_sprites.push_back({d, Store(d.sprite)});
    // The caller's string may be gone by the time of drawing, so its view is dropped here and set
    // again by Finish.
    m_sprites.back().d.sprite = {};
    Push(DrawKind::Sprite, uint32_t(m_sprites.size() - 1), d.pass, d.layer, d.order, d.depth);
}

void DrawList::Add(const TextDraw& d) {
    if (!LW_CHECK(!m_finished))
        return;
    m_texts.push_back({d, Store(d.text)});
    m_texts.back().d.text = {};
    Push(DrawKind::Text, uint32_t(m_texts.size() - 1), d.pass, d.layer, d.order, d.depth);
}

void DrawList::Add(const LineDraw& d) {
    if (!LW_CHECK(!m_finished))
        return;
    // A line needs two points; anything less is left out without a command.
    if (d.count < 2 || !d.points)
        return;
    // The start index is taken before the points are appended, so it names this line's first
    // point.
    m_lines.push_back({d, uint32_t(m_points.size())});
    m_lines.back().d.points = nullptr;
    m_points.insert(m_points.end(), d.points, d.points + d.count);
    Push(DrawKind::Line, uint32_t(m_lines.size() - 1), d.pass, d.layer, d.order, d.depth);
}

void DrawList::Add(const RectDraw& d) {
    if (!LW_CHECK(!m_finished))
        return;
    m_rects.push_back(d);
    Push(DrawKind::Rect, uint32_t(m_rects.size() - 1), d.pass, d.layer, d.order, d.depth);
}

void DrawList::Finish() {
    if (m_finished)
        return;
    m_finished = true;
    // The buffers no longer grow from here on, as Add refuses a finished list, so views and
    // pointers into them stay good until Clear.
    for (SpriteRec& s : m_sprites)
        s.d.sprite = std::string_view(m_chars).substr(s.name.offset, s.name.length);
    for (TextRec& t : m_texts)
        t.d.text = std::string_view(m_chars).substr(t.text.offset, t.text.length);
    for (LineRec& l : m_lines)
        l.d.points = m_points.data() + l.first;
    // Grown with the commands' room, so that it allocates only when they did.
    if (m_order.capacity() < m_commands.capacity())
        m_order.reserve(m_commands.capacity());
    m_order.resize(m_commands.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = uint32_t(i);
    // Lower pass, layer and order come first, but greater depth does: at equal pass, layer and
    // order, depth 5 goes before depth 2. Since seq differs for every command, equal ones keep the
    // order they were added in, which std::sort alone does not promise.
    std::sort(m_order.begin(), m_order.end(), [this](uint32_t ia, uint32_t ib) {
        const DrawCommand& a = m_commands[ia];
        const DrawCommand& b = m_commands[ib];
        if (a.pass != b.pass)
            return a.pass < b.pass;
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.seq < b.seq;
    });
}

std::vector<const TextDraw*> DrawList::Texts() const {
    std::vector<const TextDraw*> out;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].kind == DrawKind::Text)
            out.push_back(&text((*this)[i]));
    return out;
}

std::vector<const SpriteDraw*> DrawList::Sprites() const {
    std::vector<const SpriteDraw*> out;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].kind == DrawKind::Sprite)
            out.push_back(&sprite((*this)[i]));
    return out;
}

const TextDraw* DrawList::FindText(std::string_view part) const {
    for (size_t i = 0; i < size(); ++i) {
        const DrawCommand& c = (*this)[i];
        if (c.kind != DrawKind::Text)
            continue;
        const TextDraw& t = text(c);
        // Markup is stripped before the search, so a part is found even where tags split it in the
        // source text.
        std::string shown = t.richText ? RichText::Strip(t.text) : std::string(t.text);
        if (shown.find(part) != std::string::npos)
            return &t;
    }
    return nullptr;
}

std::vector<const SpriteDraw*> DrawList::SpritesNamed(std::string_view name) const {
    std::vector<const SpriteDraw*> out;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].kind == DrawKind::Sprite && sprite((*this)[i]).sprite == name)
            out.push_back(&sprite((*this)[i]));
    return out;
}

int DrawList::DrawIndexOf(std::string_view nameOrText) const {
    for (size_t i = 0; i < size(); ++i) {
        const DrawCommand& c = (*this)[i];
        if (c.kind == DrawKind::Sprite && sprite(c).sprite == nameOrText)
            return int(i);
        if (c.kind == DrawKind::Text) {
            const TextDraw& t = text(c);
            // The whole text must match here, with its markup or without, whereas FindText accepts
            // a part.
            if (t.text == nameOrText || (t.richText && RichText::Strip(t.text) == nameOrText))
                return int(i);
        }
    }
    return -1;
}

} // namespace lw
