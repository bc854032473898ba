#pragma once
// The pictures of avatar codes (CountryCode.h).
//
// Contract of GetIcon(code, callback): exactly one answer, the sprite's name
// or none (keep the default picture).
// - A built-in code (negative): its sprite of "SpriteAssets", at once,
//   without any file or network access.
// - Code 0 (none): none at once; never fetched.
// - A country code: the flag kept this run, at once; else the cached file
//   "NationalIcon/<name>" or a download from the flag host (none set: none at
//   once), through Downloader::DownloadImage, which keeps only PNG images of
//   bounded size. A code whose flag could not be had answers none at once
//   for the rest of the run, without asking again.
// Frame loop only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class NationalAPI {
public:
    static constexpr const char* kFolder = "NationalIcon";

    using IconFn = std::function<void(std::optional<std::string> sprite)>;

    static void GetIcon(int countryCode, IconFn callback);
    // "https://..." (a '/' is added when missing); empty: no flags.
    static void SetFlagHost(std::string host);
    // The address of a country code's flag; empty without a host.
    static std::string FlagUrl(int countryCode);
    // Forgets the flags kept and the failures of this run (the cached files stay).
    static void Reset();
};

} // namespace lw
