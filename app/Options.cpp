/*
 * Turns the command line's words into an Options value in one pass from left to right, stopping at
 * the first word that is wrong. Words that take a value fetch it through one shared lambda, then
 * check it with the small parsers above before it is stored. A maintenance command ends the pass
 * and takes all the remaining words unparsed. Rules about which options go together are tested
 * after the loop, because the options may come in any order.
 */
#include "app/Options.h"

#include "data/DateTime.h"

#include <charconv>
#include <climits>

namespace lw {

// The adjacent pieces form one string literal, so the pointer stays valid for the whole run and
// must not be freed. The text is separate from the parser: an option added to ParseOptions has to
// be described here by hand.
const char* UsageText() {
    return "usage: lanewarden [options]\n"
           "  --headless         run without a window or audio device, at a fixed step of 1/60 s\n"
           "  --network          let a headless run use the network (it answers \"no network\" otherwise)\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the game's random source\n"
           "  --data-dir DIR     where the player's store and caches live\n"
           "  --assets DIR       where the game's content lives\n"
           "  --events           print the event log on stdout, one JSON object per line\n"
           "  --script FILE      apply timed inputs from FILE (JSON lines)\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --battle N         start in the battle of stage N; a headless run ends when the battle has\n"
           "                     ended and its end board has shown its result\n"
           "  --mode M           the battle's mode: normal, tournament or arena (with --battle)\n"
           "  --level L          the battle's difficulty: normal, hard or veryHard (with --battle)\n"
           "  --scene S          start in scene S: GameStart (the default) or GameMenu (signed in as the\n"
           "                     start button signs in, with the current store)\n"
           "  --board B          open the menu's board B once the menu's start sequence has run (with\n"
           "                     --scene GameMenu); a run exits 1 when the menu has no such board\n"
           "  --now T            with --headless: the device's local clock starts at T, a local date-time\n"
           "                     YYYY-MM-DDTHH:MM[:SS] in UTC or with the device's offset (+07:00), and\n"
           "                     runs with the frames\n"
           "  --aspect A         with --headless: the screen's shape, 16:9 (1280 x 720, the default) or\n"
           "                     4:3 (960 x 720)\n"
           "  --help             show this text\n"
           "\n"
           "maintenance:\n"
           "  lanewarden [--data-dir DIR] store dump | get KEY | set-int|set-float|set-string KEY VALUE\n"
           "  lanewarden [--assets DIR] content-check [DIR]\n"
           "  lanewarden [--assets DIR] map-draw STAGE [--tournament] [--aspect 16:9|4:3] OUT.png\n";
}

namespace {
// The whole text must be one decimal number that fits 64 bits. from_chars skips no spaces and
// takes no sign here, and the end test catches leftovers, so "12" passes while "", "+1", "-1", "
// 1" and "12x" fail. On failure `out` may still have changed ("12x" leaves 12), so use it only
// after true.
bool ParseU64(const std::string& s, uint64_t& out) {
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// --now: a local date-time "YYYY-MM-DDTHH:MM[:SS]", optionally followed by
// "Z" or the device's offset from UTC ("+07:00", "-03:30"), as the instant in
// UTC and that offset.
bool ParseNow(const std::string& s, int64_t& utcMillis, int& offsetMinutes) {
    std::string body = s;
    offsetMinutes = 0;
    if (!body.empty() && body.back() == 'Z') {
        body.pop_back();
    } else if (body.size() > 6 && (body[body.size() - 6] == '+' || body[body.size() - 6] == '-') &&
               body[body.size() - 3] == ':') {
        // The last six characters are the sign and the offset: "2030-01-02T10:00+07:00" gives
        // "07:00" here.
        const std::string offset = body.substr(body.size() - 5);
        auto digits = [&](size_t at, int& out) {
            auto [p, ec] = std::from_chars(offset.data() + at, offset.data() + at + 2, out);
            return ec == std::errc() && p == offset.data() + at + 2;
        };
        int hours, minutes;
        // The order matters: hours and minutes have no value until both digits calls have
        // succeeded.
        if (!digits(0, hours) || !digits(3, minutes) || hours > 14 || minutes > 59)
            return false;
        // "-03:30" becomes (3 * 60 + 30) * -1 = -210. The sign is read from `body`, so this has to
        // come before the resize that cuts it off.
        offsetMinutes = (hours * 60 + minutes) * (body[body.size() - 6] == '-' ? -1 : 1);
        body.resize(body.size() - 6);
    }
    // Seconds may be left out.
    if (body.size() == 16)
        body += ":00";
    // By now the zone suffix is gone and the seconds are filled in, so a good text has exactly 19
    // characters. The length test turns away fractions of a second and bare dates, and the kind
    // test a text that still names a zone.
    std::optional<DateTime> local = DateTime::ParseIso(body);
    if (!local || local->kind() != DateTimeKind::Unspecified || body.size() != 19)
        return false;
    // Local time is UTC plus the offset, so the offset is subtracted: 10:00 at +07:00 is 420
    // minutes, or 25,200,000 ms, earlier in UTC, which is 03:00.
    utcMillis = local->UnixMillis() - int64_t(offsetMinutes) * 60'000;
    return true;
}

// The value named `s` among the battle's modes or levels (the game's own
// value names), except none: a battle has a mode.
template <class E> bool ParseName(const std::string& s, E& out) {
    // The match is exact, including upper and lower case. Without a match `out` keeps what it had.
    for (const auto& e : EnumNames<E>::entries)
        if (e.name == s && e.name != "none") {
            out = e.value;
            return true;
        }
    return false;
}
} // namespace

// On an error the options read so far stay in the result, so the caller has to look at `error`
// before using them. A value option given twice keeps the last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // These flags are needed because the stored values cannot tell "--mode normal" from no --mode
    // at all; the pairing rules below depend on the difference.
    bool modeGiven = false;
    bool levelGiven = false;
    bool aspectGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the word after the option and moves `i` onto it, so the loop does not read it
        // again as an option; on null the error is already set and the caller just returns. A
        // following word that starts with "--" is not taken as a value: "--frames --headless"
        // reports that --frames needs a number. A single dash passes, so "-1" is left to the
        // option's own check. The pointer points into `args`.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            if (args[i + 1].empty()) {
                r.error = a + " needs " + what + ", not ''";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--network") {
            o.network = true;
        } else if (a == "--events") {
            o.events = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v)
                return r;
            uint64_t n;
            // Zero is refused here, while --seed accepts it; `seedGiven` is what sets a typed 0
            // apart from the default.
            if (!ParseU64(*v, n) || n == 0) {
                r.error = "--frames needs a whole number above 0, not '" + *v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v)
                return r;
            if (!ParseU64(*v, o.seed)) {
                r.error = "--seed needs a whole number, not '" + *v + "'";
                return r;
            }
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v)
                return r;
            o.dataDir = *v;
        } else if (a == "--assets") {
            const std::string* v = value("a folder");
            if (!v)
                return r;
            o.assetsDir = *v;
        } else if (a == "--script") {
            const std::string* v = value("a file");
            if (!v)
                return r;
            o.script = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file");
            if (!v)
                return r;
            o.screenshot = *v;
        } else if (a == "--battle") {
            const std::string* v = value("a stage number");
            if (!v)
                return r;
            uint64_t n;
            // The upper bound is tested before the cast to int, so 2147483648 is an error and not
            // a wrapped number.
            if (!ParseU64(*v, n) || n == 0 || n > uint64_t(INT_MAX)) {
                r.error = "--battle needs a stage number from 1, not '" + *v + "'";
                return r;
            }
            o.battle = int(n);
        } else if (a == "--mode") {
            const std::string* v = value("normal, tournament or arena");
            if (!v)
                return r;
            if (!ParseName(*v, o.battleMode)) {
                r.error = "--mode is normal, tournament or arena, not '" + *v + "'";
                return r;
            }
            modeGiven = true;
        } else if (a == "--level") {
            const std::string* v = value("normal, hard or veryHard");
            if (!v)
                return r;
            if (!ParseName(*v, o.battleLevel)) {
                r.error = "--level is normal, hard or veryHard, not '" + *v + "'";
                return r;
            }
            levelGiven = true;
        } else if (a == "--scene") {
            const std::string* v = value("GameStart or GameMenu");
            if (!v)
                return r;
            if (*v != "GameStart" && *v != "GameMenu") {
                r.error = "--scene is GameStart or GameMenu, not '" + *v + "'";
                return r;
            }
            o.scene = *v;
        } else if (a == "--board") {
            const std::string* v = value("a board name");
            if (!v)
                return r;
            o.board = *v;
        } else if (a == "--now") {
            const std::string* v = value("a date-time");
            if (!v)
                return r;
            int64_t utc;
            if (!ParseNow(*v, utc, o.nowOffsetMinutes)) {
                r.error = "--now needs a local date-time YYYY-MM-DDTHH:MM[:SS], with Z or an offset such as +07:00 "
                          "if it is not UTC, not '" +
                          *v + "'";
                return r;
            }
            o.nowUtcMillis = utc;
        } else if (a == "--aspect") {
            const std::string* v = value("16:9 or 4:3");
            if (!v)
                return r;
            if (*v == "16:9") {
                // Only the width differs between the two shapes; both share the height of 720 set
                // below.
                o.screenWidth = 1280;
            } else if (*v == "4:3") {
                o.screenWidth = 960;
            } else {
                r.error = "--aspect is 16:9 or 4:3, not '" + *v + "'";
                return r;
            }
            o.screenHeight = 720;
            aspectGiven = true;
        } else if (a == "store" || a == "content-check") {
            // Everything after the command word belongs to the command, even words that begin with
            // "--", so general options must come before it: "--data-dir d store get KEY" gives the
            // command "store" with the words "get" and "KEY". This return also skips the pairing
            // rules at the end.
            o.command = a;
            o.commandArgs.assign(args.begin() + long(i) + 1, args.end());
            return r;
#ifdef LW_DEVELOPER
        } else if (a == "moderate") {
            // Without LW_DEVELOPER this branch does not exist and the word ends as an unknown
            // option.
            o.command = a;
            o.commandArgs.assign(args.begin() + long(i) + 1, args.end());
            return r;
#endif
        } else if (a == "map-draw") {
            // An --aspect after map-draw is one of its own words and leaves screenWidth and
            // screenHeight alone.
            o.command = a;
            o.commandArgs.assign(args.begin() + long(i) + 1, args.end());
            return r;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Only the first broken rule is reported; with both --mode and --level but no --battle the
    // message names --mode. `battle` is empty unless given, as a stage number of 0 was refused
    // above.
    if ((modeGiven || levelGiven) && !o.battle)
        r.error = std::string(modeGiven ? "--mode" : "--level") + " goes with --battle";
    else if (!o.board.empty() && o.scene != "GameMenu")
        r.error = "--board goes with --scene GameMenu";
    else if (o.nowUtcMillis && !o.headless)
        r.error = "--now goes with --headless: a window runs on the device's own clock";
    else if (aspectGiven && !o.headless)
        r.error = "--aspect goes with --headless: a window takes the device's own screen";
    else if (!o.scene.empty() && o.battle)
        r.error = "--scene and --battle each name the first scene; give one";
    return r;
}

} // namespace lw
