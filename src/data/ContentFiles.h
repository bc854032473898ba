#pragma once
// The check of the shipped files that the content registry does not read:
// object templates, sound and music packs, localisation sheets, settings
// and skeletons. Part of ContentCheck (see there); every fault names its
// file and its place in the file.
//
// Contract
// - CheckTemplates runs the template checker over every template under
//   templates/ (so every scene part and every template a definition names):
//   a truncated file, an unknown component type or field, a value of the
//   wrong kind, or a handle path that names no object of the tree is a
//   fault. The component types must be registered first (the game's
//   registration functions); a type the binary does not know is a fault.
//   CheckTemplate does the same for one file of templates/ (its path as
//   Assets::List gives it).
// - ReadSheets reads the localisation asset and its sheets as the game
//   does; a row without a text for a language, a key twice in one sheet or
//   a default language that no sheet has is a fault.
// - LanguageTextKeys are the keys that the templates' LanguageText
//   components name, with the file and place that names each.
// - CheckAudio, CheckSettings and CheckSkeletons read the sound and music
//   packs (every pack named once, its clip under sounds/), the settings
//   (their members of their types) and every skeleton as the game does.
// - CodeTextKeys are the keys the code looks up by a literal (a test holds
//   the table to the sources).
// - Frame loop only; the assets root is the folder checked.

#include "data/ContentReader.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// The languages of the sheets and the keys each has a text for.
struct LocalisationSheets {
    std::vector<std::string> languages;
    std::map<std::string, std::set<std::string>, std::less<>> keys;
    // False when the localisation asset could not be read (a fault already):
    // no key is then reported missing.
    bool read = false;
};

// A text key the game looks up, and the file and field that make it do so.
struct TextKeyUse {
    std::string key;
    std::string file;
    std::string field;
};

class ContentFiles {
public:
    static void CheckTemplates(std::vector<ContentFault>& faults);
    static void CheckTemplate(const std::string& file, std::vector<ContentFault>& faults);
    static void CheckAudio(std::vector<ContentFault>& faults);
    static void CheckSettings(std::vector<ContentFault>& faults);
    static void CheckSkeletons(std::vector<ContentFault>& faults);
    static LocalisationSheets ReadSheets(std::vector<ContentFault>& faults);
    static std::vector<TextKeyUse> LanguageTextKeys();
    static const std::vector<std::string_view>& CodeTextKeys();
    // A fault for each use whose key a language of the sheets lacks.
    static void CheckKeys(const LocalisationSheets& sheets, const std::vector<TextKeyUse>& uses,
                          std::vector<ContentFault>& faults);
};

} // namespace lw
