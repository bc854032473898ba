#pragma once
// Rich text as the game's texts write it, parsed into styled runs.
//
// Tags (names are case-insensitive, values may be quoted):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=#RGBA> <color=red> ... </color>
//   <size=N> (N in text units, scaled by `tagScale`) <size=N%> (of the size outside) ... </size>
//   <b> ... </b>   <i> ... </i>
//   <sprite name="coin">   an inline sprite as high as the line
//   <br>                   a line break, as is '\n'
//   <noparse> ... </noparse>  everything inside is shown as typed
// Carriage returns are dropped. Closing tags end the innermost open tag of
// their kind. Anything else that
// starts with '<' (an unknown tag, a bad value, a closing tag with nothing
// open, a '<' without '>') is shown as plain text; parsing never fails.
//
// Colours inside a run replace the text's colour; the text's own alpha still
// multiplies the run's (so fades apply to coloured words too).

#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class RichRunKind { Text, Sprite, LineBreak };

enum RichStyle : int { RichStyleNone = 0, RichStyleBold = 1, RichStyleItalic = 2 };

struct RichTextRun {
    RichRunKind kind = RichRunKind::Text;
    std::string text; // UTF-8 for text runs, the sprite's name for sprite runs
    float size = 0;   // pixels
    int style = RichStyleNone;
    bool hasColor = false;
    Color color{};
};

class RichText {
public:
    // Splits `text` into runs. Adjacent text with the same style is one run;
    // every line break is a run of its own. With `rich` false only '\n'
    // is special.
    static std::vector<RichTextRun> Parse(std::string_view text, float baseSize, float tagScale = 1, bool rich = true);
    // As Parse, into `out` (cleared first). A caller that keeps `out` between
    // calls parses short texts without allocating once its capacity has grown.
    static void ParseInto(std::vector<RichTextRun>& out, std::string_view text, float baseSize, float tagScale = 1,
                          bool rich = true);
    // The text a player reads: tags removed, <br> as '\n', sprites dropped.
    static std::string Strip(std::string_view text);
    // Makes outside text (a player's name) show exactly as typed when put
    // into a rich text: Strip(Escape(s)) == s (for s without carriage
    // returns) and the result carries no styling of its own.
    static std::string Escape(std::string_view text);
    // Reads "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace lw
