/*
 * Breaks text into positioned runs and lines, and keeps the results for reuse. Get looks its
 * inputs up in a shared cache; on a miss it takes an entry and has BuildInto parse the text and
 * feed the runs to a Builder, which gathers pieces into a current line and fixes their positions
 * when that line ends. Build takes the same path without the cache. EndFrame must be called once
 * per frame, since it moves the clock that decides which entries may be reused.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/Fonts.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace lw {
namespace {

// Colours are compared only when both runs have one. A sprite never matches, so text after a
// sprite starts a run of its own.
bool SameStyle(const LaidRun& a, const RichTextRun& b, int pixelSize) {
    return a.kind == RichRunKind::Text && a.pixelSize == pixelSize && a.style == b.style && a.hasColor == b.hasColor &&
           (!a.hasColor || a.color == b.color);
}

// Steps over UTF-8 continuation bytes (10xxxxxx), so a word is never cut inside a character: from
// the start of a two-byte "é" it returns 2.
size_t NextCodePoint(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Takes every parsed run through Add, in order, then one Finish. While a line is open `m_x` is
// only a sum of piece widths, good enough to decide on wrapping; EndLine measures the runs again
// for their final places.
class Builder {
public:
    // `line` is scratch for the line being built; it is left empty.
    Builder(TextLayout& out, float wrapWidth, std::vector<LaidRun>& line)
        : m_out(out), m_wrap(wrapWidth), m_line(line) {
        m_line.clear();
    }

    void Add(const RichTextRun& r) {
        int px = Fonts::PixelSize(r.size);
        m_lastPx = px;
        if (r.kind == RichRunKind::LineBreak) {
            EndLine(px);
            // After a typed break, leading spaces are kept; only a line begun by wrapping drops
            // them.
            m_wrapped = false;
            return;
        }
        if (r.kind == RichRunKind::Sprite) {
            FontMetrics m = Fonts::Metrics(px, r.style);
            Vector2 native = Graphics::SpriteSize(r.text);
            float h = m.height;
            // The sprite is as high as the font and keeps its proportions: 64x32 beside a 20 pixel
            // font is 40 wide. Without a known height it is square.
            float w = native.y > 0 ? h * native.x / native.y : h;
            if (Overflows(w))
                Wrap(px);
            LaidRun run;
            run.kind = RichRunKind::Sprite;
            run.text = r.text;
            run.pixelSize = px;
            run.style = r.style;
            run.hasColor = r.hasColor;
            run.color = r.color;
            run.width = w;
            run.height = h;
            Place(std::move(run));
            return;
        }
        std::string_view s = r.text;
        size_t i = 0;
        while (i < s.size()) {
            bool space = s[i] == ' ' || s[i] == '\t';
            size_t j = i;
            while (j < s.size() && ((s[j] == ' ' || s[j] == '\t') == space))
                ++j;
            std::string_view piece = s.substr(i, j - i);
            i = j;
            if (space) {
                if (m_wrapped && m_line.empty())
                    continue; // no leading spaces on a line the wrap began
                // Spaces are placed without an overflow test. If the line ends after them, EndLine
                // trims them off.
                PlaceText(r, px, piece, Fonts::Width(piece, px, r.style));
                continue;
            }
            float w = Fonts::Width(piece, px, r.style);
            if (Overflows(w))
                Wrap(px);
            if (m_wrap > 0 && w > m_wrap) {
                // A word wider than a line: as many characters per line as fit (one at least).
                while (!piece.empty()) {
                    size_t cut = NextCodePoint(piece, 0);
                    float cw = Fonts::Width(piece.substr(0, cut), px, r.style);
                    // Each prefix is measured whole, not summed by character, so kerning counts.
                    // With a wrap of 100 and characters 30 wide, seven characters fall into lines
                    // of 3, 3 and 1.
                    while (cut < piece.size()) {
                        size_t next = NextCodePoint(piece, cut);
                        float nw = Fonts::Width(piece.substr(0, next), px, r.style);
                        if (m_x + nw > m_wrap)
                            break;
                        cut = next;
                        cw = nw;
                    }
                    PlaceText(r, px, piece.substr(0, cut), cw);
                    piece.remove_prefix(cut);
                    // No wrap after the last part, so the text that follows continues on the same
                    // line.
                    if (!piece.empty())
                        Wrap(px);
                }
                continue;
            }
            PlaceText(r, px, piece, w);
        }
    }

    void Finish() {
        // Once any line exists the open one is closed too, even when empty, so "a" and a break
        // give two lines.
        if (!m_line.empty() || !m_out.lines.empty() || m_pendingBreak)
            EndLine(m_lastPx);
        float width = 0;
        for (const LaidLine& l : m_out.lines)
            width = std::max(width, l.width);
        m_out.size = {width, m_top};
    }

private:
    // A line holding only spaces does not overflow: wrapping there would leave a blank line above
    // the word.
    bool Overflows(float w) const { return m_wrap > 0 && !m_line.empty() && m_x + w > m_wrap && HasInk(); }

    bool HasInk() const {
        for (const LaidRun& r : m_line)
            if (r.kind == RichRunKind::Sprite || r.text.find_first_not_of(" \t") != std::string::npos)
                return true;
        return false;
    }

    void Wrap(int px) {
        EndLine(px);
        m_wrapped = true;
    }

    void PlaceText(const RichTextRun& r, int px, std::string_view piece, float w) {
        // Neighbouring pieces of one style become one run, which lets EndLine measure them
        // together. The summed width is provisional.
        if (!m_line.empty() && SameStyle(m_line.back(), r, px)) {
            m_line.back().text.append(piece);
            m_line.back().width += w;
            m_x += w;
            return;
        }
        LaidRun run;
        run.kind = RichRunKind::Text;
        run.text = std::string(piece);
        run.pixelSize = px;
        run.style = r.style;
        run.hasColor = r.hasColor;
        run.color = r.color;
        run.width = w;
        Place(std::move(run));
    }

    void Place(LaidRun run) {
        m_x += run.width;
        m_line.push_back(std::move(run));
    }

    void EndLine(int emptyPx) {
        // Trailing spaces take no room at the end of a line.
        while (!m_line.empty() && m_line.back().kind == RichRunKind::Text) {
            std::string& t = m_line.back().text;
            size_t end = t.find_last_not_of(" \t");
            // A run of nothing but spaces goes entirely, and the loop then trims the run before
            // it. It stops at a sprite or at visible text.
            if (end == std::string::npos) {
                m_line.pop_back();
                continue;
            }
            t.resize(end + 1);
            break;
        }
        LaidLine line;
        line.top = m_top;
        // All lines share one run vector; a line owns `runCount` runs starting here.
        line.firstRun = uint32_t(m_out.runs.size());
        float ascent = 0, skip = 0, height = 0;
        for (const LaidRun& r : m_line) {
            FontMetrics m = Fonts::Metrics(r.pixelSize, r.style);
            ascent = std::max(ascent, m.ascent);
            skip = std::max(skip, m.lineSkip);
            height = std::max(height, m.height);
        }
        // An empty line still takes the height of a line, from the plain style at the size the
        // caller gives.
        if (m_line.empty()) {
            FontMetrics m = Fonts::Metrics(emptyPx, 0);
            skip = m.lineSkip;
        }
        float x = 0;
        for (LaidRun& r : m_line) {
            FontMetrics m = Fonts::Metrics(r.pixelSize, r.style);
            if (r.kind == RichRunKind::Text) {
                // Measured again as one run: kerning inside the run counts.
                r.width = Fonts::Width(r.text, r.pixelSize, r.style);
                r.height = m.height;
            }
            r.x = x;
            // Puts all runs on one baseline: with ascents of 20 and 12, the smaller run starts 8
            // pixels lower.
            r.y = m_top + (ascent - m.ascent);
            x += r.width;
            m_out.runs.push_back(std::move(r));
        }
        line.width = x;
        line.height = std::max(skip, height);
        line.runCount = uint32_t(m_out.runs.size()) - line.firstRun;
        m_out.lines.push_back(line);
        m_top += line.height;
        // The runs were moved out above. Clearing keeps the scratch vector's capacity for the next
        // line.
        m_line.clear();
        m_x = 0;
        m_pendingBreak = true;
    }

    TextLayout& m_out;
    float m_wrap;
    std::vector<LaidRun>& m_line;
    float m_x = 0;
    float m_top = 0;
    int m_lastPx = 24;
    bool m_wrapped = false;
    bool m_pendingBreak = false;
};

// The cache is a fixed pool of entries found through an open-addressed index.
// A miss reuses the least recently used entry once it has been unused for a
// while (or when the pool is full), keeping its vectors' capacity, so a text
// that changes every frame is laid out without allocating once warm.
constexpr uint32_t kKeepLayouts = 2048;
// With twice as many slots as entries, at least half stay empty, so every probe loop meets an
// empty slot and ends. The masks used for wrapping round need the power of two.
constexpr uint32_t kIndexSize = kKeepLayouts * 2; // a power of two
constexpr uint32_t kNone = ~0u;
constexpr uint64_t kUnusedFrames = 300;

// A live entry is in both the index and the recency list. An entry in `unused` is in neither.
struct CacheEntry {
    std::string text;
    float size = 0, wrap = 0, tagScale = 1;
    bool rich = false;
    bool live = false;
    // Erase finds the entry's slot from this, so it must not change while the entry is indexed.
    uint64_t hash = 0;
    uint64_t lastUse = 0;
    uint32_t prev = kNone, next = kNone; // recency list, most recent first
    TextLayout layout;
};

struct LayoutCache {
    // Sized once and never grown, so a reference to an entry's layout is not broken by other texts
    // being added.
    std::vector<CacheEntry> entries;
    std::vector<uint32_t> index;  // entry + 1, 0 for an empty slot
    std::vector<uint32_t> unused; // entries holding no layout
    uint32_t head = kNone, tail = kNone;
    uint32_t liveCount = 0;
    uint64_t now = 1;
    // Layouts made when every entry was used this frame; dropped at EndFrame.
    std::deque<TextLayout> overflow;
    // Scratch for parsing and for the open line, kept here so that their capacity outlives each
    // layout.
    std::vector<RichTextRun> parsed;
    std::vector<LaidRun> line;

    LayoutCache() : entries(kKeepLayouts), index(kIndexSize, 0) {
        unused.reserve(kKeepLayouts);
        // Filled from the top down, so that entry 0 is at the back and is taken first.
        for (uint32_t i = kKeepLayouts; i-- > 0;)
            unused.push_back(i);
    }

    // An entry at an end of the list has no neighbour there, so `head` or `tail` itself is updated
    // instead.
    void Unlink(uint32_t i) {
        CacheEntry& e = entries[i];
        (e.prev == kNone ? head : entries[e.prev].next) = e.next;
        (e.next == kNone ? tail : entries[e.next].prev) = e.prev;
        e.prev = e.next = kNone;
    }

    void PushFront(uint32_t i) {
        CacheEntry& e = entries[i];
        e.prev = kNone;
        e.next = head;
        if (head != kNone)
            entries[head].prev = i;
        head = i;
        if (tail == kNone)
            tail = i;
    }

    // Probes from the hash's home slot up to the first empty one. Equal hashes do not prove equal
    // inputs, so every input is compared as well.
    uint32_t Find(uint64_t hash, std::string_view text, float size, float wrap, bool rich, float tagScale) const {
        for (uint32_t slot = uint32_t(hash) & (kIndexSize - 1); index[slot] != 0;
             slot = (slot + 1) & (kIndexSize - 1)) {
            const CacheEntry& e = entries[index[slot] - 1];
            if (e.hash == hash && e.text == text && e.size == size && e.wrap == wrap && e.rich == rich &&
                e.tagScale == tagScale)
                return index[slot] - 1;
        }
        return kNone;
    }

    // The entry's hash must be set already and its inputs must not be in the index yet, as no
    // duplicate is looked for.
    void Insert(uint32_t i) {
        uint32_t slot = uint32_t(entries[i].hash) & (kIndexSize - 1);
        while (index[slot] != 0)
            slot = (slot + 1) & (kIndexSize - 1);
        index[slot] = i + 1;
    }

    // Backward-shift deletion keeps every probe chain unbroken.
    void Erase(uint32_t i) {
        uint32_t slot = uint32_t(entries[i].hash) & (kIndexSize - 1);
        while (index[slot] != i + 1)
            slot = (slot + 1) & (kIndexSize - 1);
        uint32_t hole = slot;
        // Say slots 5, 6 and 7 hold entries with homes 5, 5 and 6, and slot 5 is erased. The entry
        // in 6 moves to 5, the one in 7 moves to 6, and 7 becomes empty. An entry already in its
        // home slot stays, since moving it ahead of its home would hide it from Find.
        for (uint32_t next = (hole + 1) & (kIndexSize - 1); index[next] != 0; next = (next + 1) & (kIndexSize - 1)) {
            uint32_t home = uint32_t(entries[index[next] - 1].hash) & (kIndexSize - 1);
            // The entry at `next` may move into the hole when its home is not in (hole, next].
            if (((next - home) & (kIndexSize - 1)) >= ((next - hole) & (kIndexSize - 1))) {
                index[hole] = index[next];
                hole = next;
            }
        }
        index[hole] = 0;
    }

    // The text and layout stay behind so their memory can be reused. The caller must then either
    // refill the entry or push it onto `unused`, or it is lost to the pool.
    void Evict(uint32_t i) {
        Erase(i);
        Unlink(i);
        entries[i].live = false;
        --liveCount;
    }

    // An entry to lay a new text into, or kNone when every entry is in use this frame.
    uint32_t Take() {
        // The tail is the least recently used entry, so testing it alone is enough. One last used
        // in frame 100 qualifies from frame 401 on, and is preferred to an entry not used before.
        if (tail != kNone && entries[tail].lastUse + kUnusedFrames < now) {
            uint32_t i = tail;
            Evict(i);
            return i;
        }
        if (!unused.empty()) {
            uint32_t i = unused.back();
            unused.pop_back();
            return i;
        }
        // The pool is full, so any entry not used this frame will do. One used this frame is never
        // taken, because its layout may still be referred to.
        if (tail != kNone && entries[tail].lastUse < now) {
            uint32_t i = tail;
            Evict(i);
            return i;
        }
        return kNone;
    }
};

LayoutCache& TextLayoutCache() {
    static LayoutCache c;
    return c;
}

// Every input that changes the layout has to be mixed in here and compared in Find. Floats go in
// as bytes, so 0 and -0 hash apart though they compare equal, which costs only a second entry.
uint64_t Hash(std::string_view text, float size, float wrap, bool rich, float tagScale) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    mix(text.data(), text.size());
    mix(&size, sizeof size);
    mix(&wrap, sizeof wrap);
    mix(&rich, sizeof rich);
    mix(&tagScale, sizeof tagScale);
    return h;
}

// Lays out into `out`, reusing its vectors and the scratch ones.
void BuildInto(TextLayout& out, std::string_view text, float size, float wrapWidth, bool rich, float tagScale,
               std::vector<RichTextRun>& parsed, std::vector<LaidRun>& line) {
    out.lines.clear();
    out.runs.clear();
    out.size = {};
    // Empty text has no lines and a size of zero, not the height of one empty line.
    if (text.empty())
        return;
    Builder b(out, wrapWidth, line);
    RichText::ParseInto(parsed, text, size, tagScale, rich);
    for (const RichTextRun& r : parsed)
        b.Add(r);
    b.Finish();
}

} // namespace

TextLayout TextLayouter::Build(std::string_view text, float size, float wrapWidth, bool rich, float tagScale) {
    TextLayout out;
    std::vector<RichTextRun> parsed;
    std::vector<LaidRun> line;
    BuildInto(out, text, size, wrapWidth, rich, tagScale, parsed, line);
    return out;
}

const TextLayout& TextLayouter::Get(std::string_view text, float size, float wrapWidth, bool rich, float tagScale) {
    LayoutCache& c = TextLayoutCache();
    // All negative widths mean no wrapping, so they are folded into 0 and share one entry.
    if (wrapWidth < 0)
        wrapWidth = 0;
    uint64_t key = Hash(text, size, wrapWidth, rich, tagScale);
    uint32_t found = c.Find(key, text, size, wrapWidth, rich, tagScale);
    if (found != kNone) {
        CacheEntry& e = c.entries[found];
        e.lastUse = c.now;
        // Moves the entry to the front; Take relies on the list being in order of last use.
        c.Unlink(found);
        c.PushFront(found);
        return e.layout;
    }
    uint32_t i = c.Take();
    if (i == kNone) {
        // Adding to the end of a deque leaves references to its other elements valid, so overflow
        // layouts handed out earlier this frame still hold.
        TextLayout& spare = c.overflow.emplace_back();
        BuildInto(spare, text, size, wrapWidth, rich, tagScale, c.parsed, c.line);
        return spare;
    }
    CacheEntry& e = c.entries[i];
    e.text.assign(text);
    e.size = size;
    e.wrap = wrapWidth;
    e.rich = rich;
    e.tagScale = tagScale;
    e.hash = key;
    e.lastUse = c.now;
    e.live = true;
    BuildInto(e.layout, text, size, wrapWidth, rich, tagScale, c.parsed, c.line);
    // Insert reads the entry's hash, so this comes after the fields are filled in.
    c.Insert(i);
    c.PushFront(i);
    ++c.liveCount;
    return e.layout;
}

// References from Get should not be kept past this call: overflow layouts are destroyed here, and
// pooled ones may be reused from now on.
void TextLayouter::EndFrame() {
    LayoutCache& c = TextLayoutCache();
    ++c.now;
    c.overflow.clear();
}

void TextLayouter::Clear() {
    LayoutCache& c = TextLayoutCache();
    // Evict moves the tail along, so the loop ends with every live entry back in `unused`. The
    // entries keep their buffers.
    while (c.tail != kNone) {
        uint32_t i = c.tail;
        c.Evict(i);
        c.unused.push_back(i);
    }
    c.overflow.clear();
}

// Counts pooled layouts only; those in overflow are left out.
size_t TextLayouter::CacheSize() {
    return TextLayoutCache().liveCount;
}

} // namespace lw
