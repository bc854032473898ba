#pragma once
// Localised texts by key, in the chosen language.
//
// - The localisation asset (kAssetName) is loaded on first use and its sheets
//   parsed once; Reload forgets it and the cached language, so both are read
//   again at the next use (after a cloud restore replaced the preferences).
// - language(): the cached choice; on the first read the preference
//   "Language" (a plain string), defaulting to the asset's default language
//   for the device. SetLanguage stores it in the cache and the preference,
//   then runs onChangeLanguage.
// - GetText(key, language): the text of the key in that language (the
//   default language when the sheets lack that language), else in the default
//   language, else "Have no key " followed by the key; never empty for a
//   missing key. Every "[*]" in a text becomes a line break. Without a
//   localisation asset every lookup gives the "Have no key " phrase.
// - Texts are patterns only through TextFormat (GetTextFormat).
// Frame loop only.

#include "shell/ActionList.h"
#include "shell/LanguageAssets.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class LanguageManager {
public:
    static constexpr const char* kAssetName = "localization/LanguageAssets";
    static constexpr const char* kPrefLanguage = "Language";

    // The asset in use, loaded on first use; null when there is none.
    static LanguageAssets* GetLanguageAssets();
    // Installs an asset in place of the file's (tests, tools); Reload drops it.
    static void SetLanguageAssets(std::unique_ptr<LanguageAssets> assets);

    static const std::string& language();
    static void SetLanguage(std::string value);

    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view language);
    // GetText(key) used as a pattern for TextFormat.
    static std::string GetTextFormat(std::string_view key, const std::vector<std::string>& args);
    // The languages of the sheets, sorted.
    static std::vector<std::string> Languages();

    static void Reload();

    // Run after every change of language; labels add themselves when they
    // start and remove themselves when they are destroyed.
    static inline ActionList onChangeLanguage;

    // The device's system language by its English name ("English",
    // "French", ...), from the environment's locale; "Unknown" when it is not
    // known. Tests and the settings set it.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string name);
};

} // namespace lw
