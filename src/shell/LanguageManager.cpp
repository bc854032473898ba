/*
 * Looks up localised texts in an asset that is loaded on demand, and keeps the chosen language.
 * The calls share one function-local state that holds the asset, a flag for the load, the cached
 * language and the cached system language. A lookup without a language first resolves language(),
 * which may itself load the asset to learn its default, and then searches the tables. Reload
 * empties the asset and language caches so that the next call fills them again, while the system
 * language stays cached.
 */
#include "shell/LanguageManager.h"

#include "data/TextFormat.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace lw {
namespace {

struct State {
    std::unique_ptr<LanguageAssets> assets;
    // Set once a load was tried or an asset was installed, so a null `assets` with this flag set
    // means there is none, not that it is still to be loaded.
    bool assetsLoaded = false;
    std::optional<std::string> languageSave;
    std::optional<std::string> systemLanguage;
};

State& TheLanguageManagerState() {
    static State s;
    return s;
}

// "Language" is a plain string, stored unscrambled like every string of the
// player data's store facade, which lives above the shell.
std::string ReadLanguagePref(std::string_view fallback) {
    return Prefs().GetString(LanguageManager::kPrefLanguage, fallback);
}
void WriteLanguagePref(std::string_view value) {
    Prefs().SetString(LanguageManager::kPrefLanguage, value);
}

std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The compared range is cut at the end of the text, so a trailing "[*" does not match and
        // is copied as it is. On a match the index skips 2 here and 1 in the loop: "a[*]b" gives
        // a, a line break, b.
        if (text.compare(i, 3, "[*]") == 0) {
            out += '\n';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string MissingKey(std::string_view key) {
    return "Have no key " + std::string(key);
}

std::string LanguageFromLocale(std::string_view locale) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},    {"fr", "French"},  {"de", "German"},     {"es", "Spanish"}, {"pt", "Portuguese"},
        {"it", "Italian"},    {"ru", "Russian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"zh", "Chinese"},
        {"vi", "Vietnamese"}, {"th", "Thai"},    {"id", "Indonesian"}, {"tr", "Turkish"}, {"pl", "Polish"},
        {"nl", "Dutch"},      {"ar", "Arabic"},  {"hi", "Hindi"},
    };
    // Only the first two characters count: "fr_CA.UTF-8" gives "fr" and so French. An empty locale
    // or "C" matches no entry and ends as "Unknown".
    std::string_view code = locale.substr(0, 2);
    for (const auto& [iso, name] : kNames)
        if (code == iso)
            return name;
    return "Unknown";
}

} // namespace

LanguageAssets* LanguageManager::GetLanguageAssets() {
    State& s = TheLanguageManagerState();
    if (!s.assetsLoaded) {
        // Set before the load, so a missing asset is logged once and not looked for again at every
        // lookup until Reload.
        s.assetsLoaded = true;
        if (std::optional<LanguageAssets> loaded = LanguageAssets::Load(kAssetName))
            s.assets = std::make_unique<LanguageAssets>(std::move(*loaded));
        else
            LW_LOG_ERROR(std::string("no localisation asset at ") + kAssetName + "; texts show their keys");
    }
    return s.assets.get();
}

void LanguageManager::SetLanguageAssets(std::unique_ptr<LanguageAssets> assets) {
    State& s = TheLanguageManagerState();
    s.assets = std::move(assets);
    // Keeps GetLanguageAssets from loading the file over the installed asset; after installing
    // null, lookups give the missing-key phrase. A language cached earlier stays.
    s.assetsLoaded = true;
}

const std::string& LanguageManager::language() {
    State& s = TheLanguageManagerState();
    if (!s.languageSave) {
        LanguageAssets* assets = GetLanguageAssets();
        // The asset's default is only cached here, not written to the preference. The returned
        // reference points into the cache, so do not hold it across Reload.
        s.languageSave = ReadLanguagePref(assets ? assets->LanguageDefault() : std::string());
    }
    return *s.languageSave;
}

void LanguageManager::SetLanguage(std::string value) {
    // Written before the move below empties `value`. The listeners run last, so they already read
    // the new language; they run even when it equals the old one.
    WriteLanguagePref(value);
    TheLanguageManagerState().languageSave = std::move(value);
    onChangeLanguage.Invoke();
}

std::string LanguageManager::GetText(std::string_view key) {
    return GetText(key, language());
}

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
    LanguageAssets* assets = GetLanguageAssets();
    if (!assets)
        return MissingKey(key);
    const LanguageAssets::Dictionary& tables = assets->DictionaryLanguage();
    std::string fallback = assets->LanguageDefault();
    auto table = tables.find(language);
    // An unknown language falls back to the whole default table here, while the second search
    // below serves a known language whose table lacks just this key.
    if (table == tables.end())
        table = tables.find(fallback);
    if (table != tables.end()) {
        if (auto text = table->second.find(key); text != table->second.end())
            return WithLineBreaks(text->second);
    }
    if (auto defaults = tables.find(fallback); defaults != tables.end()) {
        if (auto text = defaults->second.find(key); text != defaults->second.end())
            return WithLineBreaks(text->second);
    }
    return MissingKey(key);
}

std::string LanguageManager::GetTextFormat(std::string_view key, const std::vector<std::string>& args) {
    // Line breaks are put in before the arguments, so GetText does not convert a "[*]" inside an
    // argument.
    return TextFormat::Format(GetText(key), args);
}

std::vector<std::string> LanguageManager::Languages() {
    std::vector<std::string> out;
    if (LanguageAssets* assets = GetLanguageAssets())
        for (const auto& [name, table] : assets->DictionaryLanguage())
            out.push_back(name);
    return out;
}

void LanguageManager::Reload() {
    State& s = TheLanguageManagerState();
    s.assets.reset();
    s.assetsLoaded = false;
    // The listeners are not run here, so labels keep their text until they are set again.
    s.languageSave.reset();
}

std::string LanguageManager::SystemLanguage() {
    State& s = TheLanguageManagerState();
    if (!s.systemLanguage) {
        std::string locale;
        // The first variable that is set and not empty wins, even if its language turns out to be
        // unknown. The result is cached, so later changes of the environment go unnoticed.
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) {
                locale = v;
                break;
            }
        s.systemLanguage = LanguageFromLocale(locale);
    }
    return *s.systemLanguage;
}

void LanguageManager::SetSystemLanguage(std::string name) {
    TheLanguageManagerState().systemLanguage = std::move(name);
}

} // namespace lw
