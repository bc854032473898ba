/*
 * Checks which runs the rich text parser makes of tagged strings, and what stripping and escaping
 * do to them. The table tests go through Runs, which parses at a base size of 20 and hands each
 * run to Describe, so a whole result compares as a list of short strings. Tests that need a single
 * property read the run fields directly. The last test feeds seeded random tag fragments through
 * parsing, stripping and escaping and checks rules that must hold for whatever comes out.
 */
#include "platform/render/RichText.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lw {
namespace {

// One run as a short line: kind, text, size, then colour and style when set.
std::string Describe(const RichTextRun& r) {
    std::string s;
    switch (r.kind) {
    case RichRunKind::Text:
        s = "'" + r.text + "'";
        break;
    case RichRunKind::Sprite:
        s = "sprite:" + r.text;
        break;
    case RichRunKind::LineBreak:
        s = "br";
        break;
    }
    char buf[64];
    // %g drops trailing zeros, so a size of 20 prints as "20" and the expected strings stay short.
    std::snprintf(buf, sizeof buf, " %g", double(r.size));
    s += buf;
    if (r.hasColor) {
        // Adding a half rounds to the nearest byte. The int cast truncates, so without it a
        // channel that comes out just below 128 would print as 7F instead of 80.
        std::snprintf(buf, sizeof buf, " #%02X%02X%02X%02X", int(r.color.r * 255 + 0.5f), int(r.color.g * 255 + 0.5f),
                      int(r.color.b * 255 + 0.5f), int(r.color.a * 255 + 0.5f));
        s += buf;
    }
    if (r.style & RichStyleBold)
        s += " b";
    if (r.style & RichStyleItalic)
        s += " i";
    return s;
}

std::vector<std::string> Runs(std::string_view text, float tagScale = 1) {
    std::vector<std::string> out;
    for (const RichTextRun& r : RichText::Parse(text, 20, tagScale))
        out.push_back(Describe(r));
    return out;
}

using Lines = std::vector<std::string>;

TEST(RichTextTest, TagsBecomeRunsAndBrokenTagsShowAsText) {
    struct Case {
        const char* text;
        Lines runs;
    };
    // Sizes start from the 20 that Runs passes: 150% gives 30, and +4 with -10 nested in it gives
    // 24, then 14, as each is relative to the size around it. A closing tag brings back the value
    // outside it, which is why "c" is red again after the blue "b". When an opening tag is
    // refused, its closing tag has nothing to close and is shown too, so the #GGGGGG case stays
    // one single run.
    const std::vector<Case> cases = {
        {"plain", {"'plain' 20"}},
        {"", {}},
        {"<color=#ff0000>red</color> rest", {"'red' 20 #FF0000FF", "' rest' 20"}},
        {"<color=#00FF0080>half</color>", {"'half' 20 #00FF0080"}},
        {"<color=#fff>short</color>", {"'short' 20 #FFFFFFFF"}},
        {"<color=yellow>Y</color><COLOR=\"#0000ff\">B</COLOR>", {"'Y' 20 #FFFF00FF", "'B' 20 #0000FFFF"}},
        {"<color=red>a<color=blue>b</color>c</color>", {"'a' 20 #FF0000FF", "'b' 20 #0000FFFF", "'c' 20 #FF0000FF"}},
        {"<size=30>big</size>small", {"'big' 30", "'small' 20"}},
        {"<size=150%>x</size>", {"'x' 30"}},
        {"<size=+4>x<size=-10>y</size></size>", {"'x' 24", "'y' 14"}},
        {"<b>bold <i>both</i></b>", {"'bold ' 20 b", "'both' 20 b i"}},
        {"gold <sprite name=\"coin\"> 5", {"'gold ' 20", "sprite:coin 20", "' 5' 20"}},
        {"<sprite name=gem/><sprite=\"star\">", {"sprite:gem 20", "sprite:star 20"}},
        {"a\nb<br>c<br/>", {"'a' 20", "br 20", "'b' 20", "br 20", "'c' 20", "br 20"}},
        {"line\r\nnext", {"'line' 20", "br 20", "'next' 20"}},
        {"<noparse><b>as typed</b></noparse><b>x</b>", {"'<b>as typed</b>' 20", "'x' 20 b"}},
        // Broken or unknown tags are shown as typed, and parsing goes on.
        {"<color=#GGGGGG>x</color>", {"'<color=#GGGGGG>x</color>' 20"}},
        {"<color>x", {"'<color>x' 20"}},
        {"<colour=red>x", {"'<colour=red>x' 20"}},
        {"<size=abc>x", {"'<size=abc>x' 20"}},
        {"<size=0>x", {"'<size=0>x' 20"}},
        {"<sprite>", {"'<sprite>' 20"}},
        {"<sprite name=\"open>", {"'<sprite name=\"open>' 20"}},
        {"</b>x", {"'</b>x' 20"}},
        {"</color>", {"'</color>' 20"}},
        {"<b x=1>", {"'<b x=1>' 20"}},
        {"a < b > c", {"'a < b > c' 20"}},
        {"no end <b", {"'no end <b' 20"}},
        {"<<b>x</b>", {"'<' 20", "'x' 20 b"}},
        {"<>", {"'<>' 20"}},
        {"<b>unclosed", {"'unclosed' 20 b"}},
        {"<noparse>never closed <b>", {"'never closed <b>' 20"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(c.text), c.runs) << "text: " << c.text;
}

TEST(RichTextTest, SizeTagsFollowTheTagScaleAndPlainModeKeepsTags) {
    // The tag scale multiplies an absolute size, 30 * 2 = 60. It touches neither the base size nor
    // a percentage: half of 20 stays 10 in the next check.
    EXPECT_EQ(Runs("<size=30>x</size>", 2), Lines{"'x' 60"});
    EXPECT_EQ(Runs("<size=50%>x</size>", 2), Lines{"'x' 10"}) << "a percentage is of the size outside";

    // With the last argument false, tags are ordinary text, but a newline still splits the string:
    // tag text, break, "next" make the three runs.
    std::vector<RichTextRun> plain = RichText::Parse("<b>name</b>\nnext", 20, 1, false);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].text, "<b>name</b>");
    EXPECT_EQ(plain[0].style, RichStyleNone);
    EXPECT_EQ(plain[1].kind, RichRunKind::LineBreak);
}

TEST(RichTextTest, StripShowsWhatAPlayerReadsAndEscapeKeepsOutsideTextAsTyped) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Stripping turns a break tag into a newline and drops sprites, while an unknown tag stays
    // because the player sees it as text.
    const Case strip[] = {
        {"<color=#ff0000>10</color> gold", "10 gold"},
        {"a<br>b", "a\nb"},
        {"<sprite name=\"coin\">5", "5"},
        {"<bogus>", "<bogus>"},
        {"<noparse><i></noparse>", "<i>"},
    };
    for (const Case& c : strip)
        EXPECT_EQ(RichText::Strip(c.text), c.shown) << c.text;

    // Names that would change the display if parsed as they are. The second would end a plain
    // noparse wrapper early and colour what follows, so wrapping alone is not enough to escape it.
    const char* names[] = {"<b>Boss</b>",         "</noparse><color=red>x",
                           "<noparse>",           "a<<<b",
                           "<sprite name=\"x\">", "plain name",
                           "multi\nline",         "trailing <",
                           "<size=99><br>"};
    for (const char* name : names) {
        std::string escaped = RichText::Escape(name);
        EXPECT_EQ(RichText::Strip(escaped), name);
        // The escaped name sits inside a colour tag, as a caller would place it. No tag in the
        // name may take effect, and the tag around it must still cover all of the name's text.
        for (const RichTextRun& r : RichText::Parse("<color=#00ff00>" + escaped + "</color>", 20)) {
            EXPECT_NE(r.kind, RichRunKind::Sprite) << name;
            EXPECT_EQ(r.style, RichStyleNone) << name;
            EXPECT_EQ(r.size, 20) << name;
            // Break runs, such as the one from "multi\nline", are left out of the colour check.
            if (r.kind == RichRunKind::Text) {
                EXPECT_TRUE(r.hasColor) << "the colour around the name holds: " << name;
            }
        }
    }
}

TEST(RichTextTest, ColourValues) {
    struct Case {
        const char* value;
        bool ok;
        Color want;
    };
    // A three-digit colour doubles each digit, so #f80 reads as ff 88 00 and its green is 136.
    // Without alpha digits alpha is 1; 40 in hex gives 64 / 255. Quotes around a value are
    // accepted, but five digits are not.
    const Case cases[] = {
        {"#FF8000", true, {1, 128 / 255.f, 0, 1}},
        {"#ff800040", true, {1, 128 / 255.f, 0, 64 / 255.f}},
        {"#f80", true, {1, 136 / 255.f, 0, 1}},
        {"red", true, {1, 0, 0, 1}},
        {"\"#000000\"", true, {0, 0, 0, 1}},
        {"#12345", false, {}},
        {"#", false, {}},
        {"notacolour", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Color got{};
        EXPECT_EQ(RichText::ParseColor(c.value, got), c.ok) << c.value;
        if (c.ok) {
            // The tolerance is smaller than one byte step, 1 / 255 or about 0.0039, so a channel
            // off by one fails.
            EXPECT_NEAR(got.r, c.want.r, 1e-3) << c.value;
            EXPECT_NEAR(got.g, c.want.g, 1e-3) << c.value;
            EXPECT_NEAR(got.a, c.want.a, 1e-3) << c.value;
        }
    }
}

TEST(RichTextTest, RandomTagSoupNeverBreaksParsing) {
    // Fragments that make real and broken tags when thrown together.
    const char* parts[] = {"<",      ">",    "/", "=",  "#",  "\"",          "color",    "size",
                           "sprite", "name", "b", "i",  "br", "noparse",     "ff0000",   "12",
                           "%",      " ",    "x", "\n", "é",  "<color=red>", "</color>", "<b>"};
    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    RandomSource rnd(7);
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        int n = rnd.Range(1, 24);
        for (int k = 0; k < n; ++k)
            s += parts[rnd.Range(0, int(std::size(parts)))];
        std::vector<RichTextRun> runs = RichText::Parse(s, 20);
        size_t textBytes = 0;
        for (const RichTextRun& r : runs) {
            EXPECT_GT(r.size, 0) << s;
            if (r.kind == RichRunKind::Text) {
                EXPECT_FALSE(r.text.empty()) << s;
                textBytes += r.text.size();
            }
        }
        // Tags are consumed or shown as typed, never expanded, so the text runs together can't
        // hold more bytes than the input. Breaks and sprites are not counted.
        EXPECT_LE(textBytes, s.size()) << s;
        // Escaping and then stripping must give the input back, less its carriage returns, which
        // parsing drops from line ends.
        EXPECT_EQ(RichText::Strip(RichText::Escape(s)), [&] {
            std::string noCr;
            for (char c : s)
                if (c != '\r')
                    noCr += c;
            return noCr;
        }()) << s;
    }
}

} // namespace
} // namespace lw
