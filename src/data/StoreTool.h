#pragma once
// The maintenance commands over the player's store (lanewarden store ...),
// for inspecting a player's data and repairing it by hand. They act on the
// current store (lw::Prefs()), which the caller opens first, and go through
// SavePrefs, so numbers are read and written scrambled as the game does.
//
//   dump                      the whole store as a JSON array of entries
//                             {"key", "form", "value"}, sorted by key; a
//                             scrambled number shows its plain key
//                             (form "number"), plain strings "string",
//                             legacy plain numbers "legacy-int" or
//                             "legacy-float", anything unreadable "raw"
//                             under its stored key; a key or text that
//                             is not UTF-8 shows each stray byte as \xNN
//                             (a backslash as \\) and the entry has
//                             "escaped": true
//   get KEY                   the value of the key as the game reads it
//   set-int KEY VALUE         }
//   set-float KEY VALUE       } writes through SavePrefs
//   set-string KEY VALUE      }
//
// Exit codes: 0 done, 1 no such key (get) or a write that did not reach the
// store, 2 bad usage or value (the message says what was wrong).

#include "data/JsonParse.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lw {

class StoreTool {
public:
    // `args` are the words after "store".
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static Json Dump();
    static const char* Usage();
    // What is wrong with the words after "store", or none when they make a
    // command (its values are checked by Run).
    static std::optional<std::string> UsageProblem(const std::vector<std::string>& args);
    // Whether the command writes (dump and get only read, and must not
    // make a store where there is none).
    static bool Writes(const std::vector<std::string>& args);
};

} // namespace lw
