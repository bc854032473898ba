#pragma once
// The localisation asset: the sheets of texts, the default-language rules,
// and the tables parsed from the sheets (one per language, key → text).
//
// Asset file (assets/localization/LanguageAssets.json):
//   { "path": "...", "textAssets": ["localization/Main", ...],
//     "languageDefault": "English",
//     "regionDefaults": [ { "region": "French", "language": "French" } ] }
// `textAssets` names text assets, loaded with the asset; a sheet that cannot
// be read is logged and left out.
//
// Sheet format: tab-separated text. Each line is trimmed of white space at
// both ends. Line 1 is the header: the key column's title (ignored), then
// one language name per column. Every further non-empty line is a key and
// then its text per language column. In a cell, backslash-n becomes a line
// break and double quotes are removed. Anomalies are logged and skipped:
// a language named twice ("Exist key <name>"; its columns share one table),
// a key given twice in one language ("Exist key <key>; line <line>"; the
// first stays), a line without a cell for a language (no entry), and, when
// sheets are merged in order, a key that an earlier sheet already gave (the
// earlier text stays).

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct TextAsset {
    std::string name;
    std::string text;
};

class LanguageAssets {
public:
    // A device system language (by its English name) and the language the game picks for it.
    struct RegionDefault {
        std::string region;
        std::string language;
    };

    using Table = std::map<std::string, std::string, std::less<>>;
    using Dictionary = std::map<std::string, Table, std::less<>>;

    std::string path;
    std::vector<TextAsset> textAssets;
    std::string languageDefault;
    std::vector<RegionDefault> regionDefaults;

    // The tables of all sheets, parsed on first use and kept.
    const Dictionary& DictionaryLanguage();
    // The language of the first region rule for the device's system
    // language (LanguageManager::SystemLanguage), else languageDefault.
    std::string LanguageDefault() const;
    const std::string& pathSource() const { return path; }

    // Reads the asset file `name` and its sheets; none (logged) when the file
    // is missing or malformed.
    [[nodiscard]] static std::optional<LanguageAssets> Load(std::string_view name);
    static std::optional<LanguageAssets> FromJson(const nlohmann::json& json, std::string_view origin);

    // One sheet's tables.
    static Dictionary ParseSheet(const TextAsset& sheet);
    // Adds to `target` the languages and keys it lacks; keys it has are logged and keep their text.
    static void AddRange(Dictionary& target, const Dictionary& source);

private:
    Dictionary m_dictionaryLanguage;
    bool m_parsed = false;
};

} // namespace lw
