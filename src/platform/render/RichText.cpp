/*
 * Turns text with inline tags into a flat list of runs, each with its own size, style and colour.
 * ParseInto sets up a Parser whose Run walks the text: plain stretches go to Append, while a '<'
 * goes to HandleTag, which splits the tag with ReadTag and lets Apply change the open colours,
 * sizes and style counts. New runs take a snapshot of that state. A tag that cannot be read or
 * applied is no error but stays in the text. Strip reuses the parser to get plain text, and Escape
 * produces text that the parser gives back literally.
 */
#include "platform/render/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace lw {
namespace {

constexpr std::string_view kNoparseClose = "</noparse>";

struct NamedColor {
    std::string_view name;
    // Packed as red, green, blue, alpha from the top byte down: orange, 0xffa500ff, is 255, 165, 0
    // and opaque.
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts matter: tolower is undefined for negative values, which plain char can hold for
    // bytes above 127.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

size_t IFind(std::string_view hay, std::string_view needle, size_t from) {
    if (needle.size() > hay.size())
        return std::string_view::npos;
    // A start past the end finds nothing, as the loop never runs.
    for (size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (IEquals(hay.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view RichTextTrim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view v) {
    // Takes off one matching pair only. The size test keeps a lone quote character from counting
    // as both its opening and its closing quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The inside of one tag: "/color", "color=#fff", "sprite name=\"coin\"", "br/".
struct TagInfo {
    bool closing = false;
    // The views point into the text being parsed, so a TagInfo must not outlive it.
    std::string_view name;
    std::string_view value; // the tag's own value (after '=')
    bool hasValue = false;
    std::string_view nameAttr; // sprite name="..."
    bool hasNameAttr = false;
    // Set for an attribute of any key, even one that is not read, so that Apply can refuse
    // attributes on tags that take none.
    bool hasAttrs = false;
    bool valid = true;
};

// Where a value at the start of `rest` ends: after its closing quote, or
// at the first space. False for a quote that is never closed.
bool ValueEnd(std::string_view rest, size_t& end) {
    end = 0;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        size_t close = rest.find(rest.front(), 1);
        if (close == std::string_view::npos)
            return false;
        // The end includes both quotes, which Unquote removes later: for a quoted "a b" it is 5.
        end = close + 1;
        return true;
    }
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end])))
        ++end;
    return true;
}

// Splits a tag without judging whether its name is known; that is left to Apply. For color=#fff
// the name is "color" and the value "#fff".
TagInfo ReadTag(std::string_view inner) {
    TagInfo t;
    // A tag starts right after '<': "a < b > c" is text.
    if (inner.empty() || std::isspace(static_cast<unsigned char>(inner.front()))) {
        t.valid = false;
        return t;
    }
    inner = RichTextTrim(inner);
    // A trailing slash is dropped before the name is read, so "br/" and "br /" both come out as
    // "br".
    if (!inner.empty() && inner.back() == '/') {
        inner.remove_suffix(1);
        inner = RichTextTrim(inner);
    }
    if (!inner.empty() && inner.front() == '/') {
        t.closing = true;
        inner.remove_prefix(1);
    }
    size_t n = 0;
    // Names are letters only. In "h1" the name is "h", and the left-over "1" then fails as an
    // attribute without a key.
    while (n < inner.size() && (std::isalpha(static_cast<unsigned char>(inner[n]))))
        ++n;
    t.name = inner.substr(0, n);
    std::string_view rest = inner.substr(n);
    if (t.name.empty()) {
        t.valid = false;
        return t;
    }
    // The '=' must follow the name directly. In "color = red" it is taken for an attribute with an
    // empty key, which makes the tag invalid.
    if (!rest.empty() && rest.front() == '=') {
        rest.remove_prefix(1);
        size_t end = 0;
        if (!ValueEnd(rest, end)) {
            t.valid = false;
            return t;
        }
        t.value = Unquote(rest.substr(0, end));
        t.hasValue = true;
        rest = rest.substr(end);
    }
    // Attributes: key=value pairs separated by spaces; only "name" is read.
    rest = RichTextTrim(rest);
    // Each pass uses up at least a key and its '=', so the loop ends. With name="coin" the key is
    // "name", ValueEnd gives 6 and Unquote leaves coin. If the key is repeated, the last one
    // counts.
    while (!rest.empty()) {
        size_t k = 0;
        while (k < rest.size() && std::isalpha(static_cast<unsigned char>(rest[k])))
            ++k;
        std::string_view key = rest.substr(0, k);
        rest = rest.substr(k);
        if (key.empty() || rest.empty() || rest.front() != '=') {
            t.valid = false;
            return t;
        }
        rest.remove_prefix(1);
        size_t end = 0;
        if (!ValueEnd(rest, end)) {
            t.valid = false;
            return t;
        }
        t.hasAttrs = true;
        if (IEquals(key, "name")) {
            t.nameAttr = Unquote(rest.substr(0, end));
            t.hasNameAttr = true;
        }
        rest = RichTextTrim(rest.substr(end));
    }
    return t;
}

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty())
        return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars does not accept a leading plus, so it is skipped here.
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // The whole string has to be used up, which refuses "12px", and isfinite refuses "inf" and
    // "nan", which from_chars can read. As out may already have been written when this fails,
    // callers must go by the result.
    return ec == std::errc() && ptr == last && std::isfinite(out);
}

// Holds references to the caller's run list and scratch stacks, so it must not outlive them.
// Colours, sizes, bold and italic are tracked apart from each other, which lets tags of different
// kinds overlap without being properly nested.
class Parser {
public:
    // `colors` and `sizes` are scratch for the open tags; they are cleared.
    Parser(std::vector<RichTextRun>& out, float baseSize, float tagScale, std::vector<Color>& colors,
           std::vector<float>& sizes)
        : m_out(out), m_baseSize(baseSize), m_tagScale(tagScale), m_colors(colors), m_sizes(sizes) {
        // Tags left open by an earlier text would otherwise colour or resize this one. Clearing
        // keeps the capacity.
        m_colors.clear();
        m_sizes.clear();
    }

    // Each branch moves i forward. A carriage return is dropped, so "\r\n" gives one break. The
    // special characters are all ASCII, so splitting at them never cuts a UTF-8 sequence.
    void Run(std::string_view text, bool rich) {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                Break();
                ++i;
            } else if (c == '\r') {
                ++i;
            } else if (c == '<' && rich) {
                i = HandleTag(text, i);
            } else {
                size_t j = i + 1;
                while (j < text.size() && text[j] != '\n' && text[j] != '\r' && !(rich && text[j] == '<'))
                    ++j;
                Append(text.substr(i, j - i));
                i = j;
            }
        }
    }

private:
    // Handles the tag at text[i] == '<' and returns where to go on.
    size_t HandleTag(std::string_view text, size_t i) {
        // The first '>' ends the tag, even one inside quotes.
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            Append("<");
            return i + 1;
        }
        TagInfo t = ReadTag(text.substr(i + 1, close - i - 1));
        if (t.valid && Apply(t)) {
            if (!t.closing && IEquals(t.name, "noparse") && !t.hasValue) {
                // The first closing tag ends the literal part, so noparse does not nest; without
                // one, the rest of the text is literal.
                size_t end = IFind(text, kNoparseClose, close + 1);
                if (end == std::string_view::npos)
                    end = text.size();
                AppendLiteral(text.substr(close + 1, end - close - 1));
                return end == text.size() ? end : end + kNoparseClose.size();
            }
            return close + 1;
        }
        // Only the '<' becomes text, and parsing goes on right behind it, so a real tag inside the
        // failed one is still found: in "<<b>" the first '<' is printed and the bold tag after it
        // works.
        Append("<");
        return i + 1;
    }

    // Applies a tag; false when it is not one we know or its value is bad.
    bool Apply(const TagInfo& t) {
        if (t.hasAttrs && !IEquals(t.name, "sprite"))
            return false;
        if (IEquals(t.name, "color")) {
            if (t.closing) {
                // A closing tag with nothing open is refused and so stays visible; this also
                // guards the pop_back below.
                if (t.hasValue || m_colors.empty())
                    return false;
                m_colors.pop_back();
                return true;
            }
            Color c;
            if (!t.hasValue || !RichText::ParseColor(t.value, c))
                return false;
            m_colors.push_back(c);
            return true;
        }
        if (IEquals(t.name, "size")) {
            if (t.closing) {
                if (t.hasValue || m_sizes.empty())
                    return false;
                m_sizes.pop_back();
                return true;
            }
            if (!t.hasValue)
                return false;
            std::string_view v = RichTextTrim(t.value);
            float n = 0, size = 0;
            if (!v.empty() && v.back() == '%') {
                if (!ParseNumber(v.substr(0, v.size() - 1), n))
                    return false;
                // A percentage refers to the size now in force, so nested tags multiply: from 20,
                // two of 50% give 10 and then 5. m_tagScale is left out because Size() already
                // contains it. The percent sign is tested before a leading sign, so "+50%" means
                // half the size, not an increase.
                size = Size() * n / 100.f;
            } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
                if (!ParseNumber(v.substr(1), n))
                    return false;
                // The sign was cut off before parsing and is put back here: at size 20 with a tag
                // scale of 2, "-4" gives 20 - 8 = 12.
                size = Size() + (v.front() == '-' ? -n : n) * m_tagScale;
            } else {
                if (!ParseNumber(v, n))
                    return false;
                size = n * m_tagScale;
            }
            // Written as a negation so that NaN is refused along with zero and negative sizes.
            if (!(size > 0))
                return false;
            // The capped value is what later relative sizes build on: 200% of 900 is stored as
            // 1024, and 50% inside it gives 512.
            m_sizes.push_back(std::min(size, 1024.f));
            return true;
        }
        if (IEquals(t.name, "b") || IEquals(t.name, "i")) {
            // Counters instead of flags: after two opening tags, one closing tag leaves the style
            // on.
            int& count = IEquals(t.name, "b") ? m_bold : m_italic;
            if (t.hasValue)
                return false;
            if (t.closing) {
                if (count == 0)
                    return false;
                --count;
            } else {
                ++count;
            }
            return true;
        }
        if (IEquals(t.name, "br")) {
            if (t.closing || t.hasValue)
                return false;
            Break();
            return true;
        }
        if (IEquals(t.name, "sprite")) {
            if (t.closing)
                return false;
            // The name attribute wins over the tag's own value, even when it is empty, in which
            // case the tag is refused.
            std::string_view name = t.hasNameAttr ? t.nameAttr : (t.hasValue ? t.value : std::string_view{});
            if (name.empty())
                return false;
            RichTextRun r = Current(RichRunKind::Sprite);
            // Copied, since the run is kept after the views into the text are gone.
            r.text = std::string(name);
            m_out.push_back(std::move(r));
            return true;
        }
        // Apply only accepts the opening tag; HandleTag then consumes the content and the closing
        // tag. A closing tag met on its own stays text.
        if (IEquals(t.name, "noparse"))
            return !t.closing && !t.hasValue;
        return false;
    }

    float Size() const { return m_sizes.empty() ? m_baseSize : m_sizes.back(); }

    // Copies the current state, so tags that follow do not alter runs already stored.
    RichTextRun Current(RichRunKind kind) const {
        RichTextRun r;
        r.kind = kind;
        r.size = Size();
        r.style = (m_bold > 0 ? RichStyleBold : 0) | (m_italic > 0 ? RichStyleItalic : 0);
        r.hasColor = !m_colors.empty();
        if (r.hasColor)
            r.color = m_colors.back();
        return r;
    }

    void Break() { m_out.push_back(Current(RichRunKind::LineBreak)); }

    void Append(std::string_view s) {
        if (s.empty())
            return;
        RichTextRun r = Current(RichRunKind::Text);
        if (!m_out.empty()) {
            RichTextRun& last = m_out.back();
            // Text continues the last run if nothing visible changed, so pieces split around a
            // refused '<' join up again: "a < b" is one run. The colour is compared only when one
            // is set. A break or sprite in between prevents joining.
            if (last.kind == RichRunKind::Text && last.size == r.size && last.style == r.style &&
                last.hasColor == r.hasColor && (!r.hasColor || last.color == r.color)) {
                last.text.append(s);
                return;
            }
        }
        r.text = std::string(s);
        m_out.push_back(std::move(r));
    }

    // noparse content: everything literal except line feeds, which still break.
    void AppendLiteral(std::string_view s) {
        size_t start = 0;
        // Runs one step past the end so that the last piece is handled like the others. "ab\ncd"
        // gives text, break, text; after a final line feed the empty piece is ignored by Append.
        for (size_t i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s[i] == '\n') {
                std::string_view piece = s.substr(start, i - start);
                if (!piece.empty() && piece.back() == '\r')
                    piece.remove_suffix(1);
                Append(piece);
                if (i < s.size())
                    Break();
                start = i + 1;
            }
        }
    }

    std::vector<RichTextRun>& m_out;
    float m_baseSize;
    // Multiplies absolute and signed sizes given in tags; the base size is used as it is passed
    // in.
    float m_tagScale;
    std::vector<Color>& m_colors;
    std::vector<float>& m_sizes;
    int m_bold = 0;
    int m_italic = 0;
};

} // namespace

// Writes out only on success, so a caller's colour survives a bad value. Space is trimmed both
// outside and inside the quotes.
bool RichText::ParseColor(std::string_view value, Color& out) {
    value = RichTextTrim(Unquote(RichTextTrim(value)));
    if (value.empty())
        return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        int d[8];
        // This check must come before the digits are read, as it keeps the index within d.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)
            return false;
        for (size_t i = 0; i < hex.size(); ++i)
            if ((d[i] = HexDigit(hex[i])) < 0)
                return false;
        // Forms with three or six digits have no alpha and keep 255 from here.
        int ch[4] = {255, 255, 255, 255};
        if (hex.size() <= 4) {
            // A single digit is doubled, as 17 is 0x11: 8 becomes 136, or 0x88, and f becomes 255.
            for (size_t i = 0; i < hex.size(); ++i)
                ch[i] = d[i] * 17;
        } else {
            for (size_t i = 0; i < hex.size() / 2; ++i)
                ch[i] = d[2 * i] * 16 + d[2 * i + 1];
        }
        out = {ch[0] / 255.f, ch[1] / 255.f, ch[2] / 255.f, ch[3] / 255.f};
        return true;
    }
    for (const NamedColor& n : kNamedColors)
        if (IEquals(n.name, value)) {
            out = {float((n.rgba >> 24) & 0xff) / 255.f, float((n.rgba >> 16) & 0xff) / 255.f,
                   float((n.rgba >> 8) & 0xff) / 255.f, float(n.rgba & 0xff) / 255.f};
            return true;
        }
    return false;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, float baseSize, float tagScale, bool rich) {
    std::vector<RichTextRun> out;
    ParseInto(out, text, baseSize, tagScale, rich);
    return out;
}

void RichText::ParseInto(std::vector<RichTextRun>& out, std::string_view text, float baseSize, float tagScale,
                         bool rich) {
    // Kept per thread so that parsing tagged texts does not allocate once warm.
    thread_local std::vector<Color> colors;
    thread_local std::vector<float> sizes;
    // Happens before text is read, so text must not point into a string held by out.
    out.clear();
    Parser p(out, baseSize, tagScale, colors, sizes);
    p.Run(text, rich);
}

std::string RichText::Strip(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    // Sprites leave nothing behind, and tags the parser refused are kept as text. Bold "Hi", a br
    // tag and "you" come out as "Hi", a line feed and "you".
    for (const RichTextRun& r : Parse(text, 1)) {
        if (r.kind == RichRunKind::Text)
            s += r.text;
        else if (r.kind == RichRunKind::LineBreak)
            s += '\n';
    }
    return s;
}

std::string RichText::Escape(std::string_view text) {
    // Inside <noparse> only its own closing tag is special, and a single '<'
    // cannot form one, so each '<' is wrapped on its own.
    std::string s;
    s.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '<')
            s += "<noparse><</noparse>";
        else
            s += c;
    }
    return s;
}

} // namespace lw
