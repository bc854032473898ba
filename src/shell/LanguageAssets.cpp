/*
 * Builds the per-language text tables from a JSON description and tab-separated sheets. Load reads
 * the JSON and passes it to FromJson, which checks the fields and loads the sheets' raw text
 * without parsing it. The first DictionaryLanguage call runs ParseSheet on the sheets in list
 * order and merges the results with AddRange, where earlier text wins. A top-level field of the
 * wrong type rejects the asset, while a bad sheet entry or region rule is only logged and dropped.
 */
#include "shell/LanguageAssets.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/LanguageManager.h"

namespace lw {
namespace {

// The result is a view into s, so the text behind it must outlive the result.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos)
        return {};
    size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

// The result is never empty: an empty string gives one empty piece, which lets ParseSheet use
// lines.front() and cells[0] unchecked. Adjacent separators give an empty piece between them.
std::vector<std::string_view> LanguageAssetsSplit(std::string_view s, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string CellText(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end, or before another character, is kept as it is.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else if (cell[i] != '"') {
            out += cell[i];
        }
    }
    return out;
}

bool ReadString(const nlohmann::json& json, const char* field, std::string& out, std::string_view origin) {
    auto it = json.find(field);
    // An absent field counts as success and leaves out with its present value, so optional fields
    // keep their defaults.
    if (it == json.end())
        return true;
    if (!it->is_string()) {
        LW_LOG_ERROR(std::string(origin) + ": \"" + field + "\" must be a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

LanguageAssets::Dictionary LanguageAssets::ParseSheet(const TextAsset& sheet) {
    Dictionary tables;
    std::vector<std::string_view> lines = LanguageAssetsSplit(sheet.text, '\n');
    std::vector<std::string_view> header = LanguageAssetsSplit(Trim(lines.front()), '\t');
    // Column c (from 1) holds the texts of language columns[c].
    std::vector<std::string> columns(header.size());
    for (size_t c = 1; c < header.size(); ++c) {
        std::string name(header[c]);
        if (tables.count(name))
            LW_LOG_WARN("Exist key " + name);
        else
            tables.emplace(name, Table{});
        columns[c] = std::move(name);
    }
    for (size_t l = 1; l < lines.size(); ++l) {
        // Trimming also removes trailing tabs: a key, one text and a final tab leave two cells, so
        // a second language is reported as having no cell.
        std::string_view line = Trim(lines[l]);
        if (line.empty())
            continue;
        std::vector<std::string_view> cells = LanguageAssetsSplit(line, '\t');
        std::string key(cells[0]);
        for (size_t c = 1; c < columns.size(); ++c) {
            Table& table = tables[columns[c]];
            // For a language named twice, the second column finds the key the first column just
            // added, so the first column's text stays.
            if (table.count(key)) {
                LW_LOG_WARN("Exist key " + key + "; line " + std::string(line) + " (" + sheet.name + ")");
                continue;
            }
            if (c >= cells.size()) {
                LW_LOG_WARN(sheet.name + ": line " + std::to_string(l + 1) + " has no cell for language " + columns[c] +
                            " (key " + key + ")");
                continue;
            }
            // An empty cell between two filled ones is stored as empty text rather than left out.
            table.emplace(key, CellText(cells[c]));
        }
    }
    return tables;
}

void LanguageAssets::AddRange(Dictionary& target, const Dictionary& source) {
    for (const auto& [language, table] : source) {
        Table& into = target[language];
        for (const auto& [key, text] : table) {
            if (!into.emplace(key, text).second)
                LW_LOG_WARN("Exist key " + key + " (" + language + ")");
        }
    }
}

const LanguageAssets::Dictionary& LanguageAssets::DictionaryLanguage() {
    if (!m_parsed) {
        // The flag, rather than an empty dictionary, marks the work as done, so an asset without
        // texts is not parsed again; sheets added to textAssets later are not seen.
        m_parsed = true;
        for (const TextAsset& sheet : textAssets)
            AddRange(m_dictionaryLanguage, ParseSheet(sheet));
    }
    return m_dictionaryLanguage;
}

std::string LanguageAssets::LanguageDefault() const {
    std::string system = LanguageManager::SystemLanguage();
    // The match is exact, so a region that differs only in case falls through to languageDefault.
    for (const RegionDefault& rule : regionDefaults)
        if (rule.region == system)
            return rule.language;
    return languageDefault;
}

std::optional<LanguageAssets> LanguageAssets::FromJson(const nlohmann::json& json, std::string_view origin) {
    if (!json.is_object()) {
        LW_LOG_ERROR(std::string(origin) + ": a localisation asset must be a JSON object");
        return std::nullopt;
    }
    LanguageAssets assets;
    if (!ReadString(json, "path", assets.path, origin) ||
        !ReadString(json, "languageDefault", assets.languageDefault, origin))
        return std::nullopt;
    if (auto it = json.find("textAssets"); it != json.end()) {
        if (!it->is_array()) {
            LW_LOG_ERROR(std::string(origin) + ": \"textAssets\" must be a list of asset names");
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *it) {
            if (!entry.is_string()) {
                LW_LOG_ERROR(std::string(origin) + ": a sheet name in \"textAssets\" is not a string");
                continue;
            }
            std::string name = entry.get<std::string>();
            if (std::optional<std::string> text = Assets::LoadText(name))
                assets.textAssets.push_back({name, std::move(*text)});
            else
                LW_LOG_ERROR(std::string(origin) + ": sheet " + name + " cannot be read and is left out");
        }
    }
    if (auto it = json.find("regionDefaults"); it != json.end()) {
        if (!it->is_array()) {
            LW_LOG_ERROR(std::string(origin) + ": \"regionDefaults\" must be a list");
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *it) {
            RegionDefault rule;
            // ReadString accepts an absent field, so a rule lacking region or language is kept
            // with that string empty; only a non-object or a non-string value drops it.
            if (!entry.is_object() || !ReadString(entry, "region", rule.region, origin) ||
                !ReadString(entry, "language", rule.language, origin)) {
                LW_LOG_ERROR(std::string(origin) + ": a region rule is malformed and is left out");
                continue;
            }
            assets.regionDefaults.push_back(std::move(rule));
        }
    }
    return assets;
}

std::optional<LanguageAssets> LanguageAssets::Load(std::string_view name) {
    std::optional<nlohmann::json> json = Assets::LoadJson(name);
    if (!json)
        return std::nullopt;
    // The asset's name doubles as the origin shown in FromJson's messages.
    return FromJson(*json, name);
}

} // namespace lw
