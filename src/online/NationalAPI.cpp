/*
 * Finds the picture for an avatar code, trying the sources that need no download first: built-in
 * sprites, then flags already registered, then the downloader. One static state, shared by all
 * calls, holds the host, the codes that failed and the sprites registered here. GetIcon fills the
 * last two so that repeated requests are answered at once; Reset empties them but leaves the host.
 */
#include "online/NationalAPI.h"

#include "data/CountryCode.h"
#include "online/Downloader.h"
#include "platform/Log.h"
#include "platform/render/RuntimeSprites.h"
#include "shell/IPlayerRecords.h"

#include <cctype>
#include <memory>
#include <set>

namespace lw {
namespace {

struct NationalState {
    std::string host;
    // Country codes that are not asked for again until Reset.
    std::set<int> failed;
    // Names of the sprites put into RuntimeSprites from here, so that Reset removes those and no
    // others.
    std::set<std::string> kept;
};

NationalState& National() {
    static NationalState state;
    return state;
}

std::string NationalSpriteName(int code) {
    return std::string(NationalAPI::kFolder) + "/" + CountryCodes::Name(code);
}

} // namespace

void NationalAPI::SetFlagHost(std::string host) {
    if (!host.empty() && host.back() != '/')
        host += '/';
    National().host = std::move(host);
}

std::string NationalAPI::FlagUrl(int countryCode) {
    const std::string& host = National().host;
    if (host.empty())
        return {};
    std::string name = CountryCodes::Name(countryCode);
    // The path uses lower case: a name "XY" ends in "country-squared/xy.png". The cast matters
    // because std::tolower is undefined for negative char values.
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return host + "png/225/country-squared/" + name + ".png";
}

void NationalAPI::Reset() {
    NationalState& state = National();
    state.failed.clear();
    for (const std::string& sprite : state.kept)
        RuntimeSprites::Forget(sprite);
    state.kept.clear();
}

void NationalAPI::GetIcon(int countryCode, IconFn callback) {
    // Holds the callback by reference, so it may be used only until the callback is moved away
    // below.
    auto answer = [&callback](std::optional<std::string> sprite) {
        if (callback)
            callback(std::move(sprite));
    };
    if (CountryCodes::IsBuiltIn(countryCode))
        return answer(IPlayerRecords::BuiltInIcon(countryCode));
    NationalState& state = National();
    if (countryCode == 0 || state.failed.contains(countryCode))
        return answer(std::nullopt);
    std::string sprite = NationalSpriteName(countryCode);
    if (RuntimeSprites::Has(sprite))
        return answer(sprite);
    std::string url = FlagUrl(countryCode);
    // Not entered as a failure, so the code can still be fetched once a host is set.
    if (url.empty())
        return answer(std::nullopt);
    // Shared because two places may need the callback: the download's completion, and the end of
    // this method if no download starts.
    auto shared = std::make_shared<IconFn>(std::move(callback));
    RoutineHandle started = Downloader::DownloadImage(
        std::move(url), kFolder, CountryCodes::Name(countryCode),
        [countryCode, sprite, shared](std::optional<std::string> png) {
            // Counts as kept only if bytes arrived and RuntimeSprites accepted them; either
            // failure bars the code until Reset.
            bool kept = png && RuntimeSprites::Put(sprite, *png);
            if (kept)
                National().kept.insert(sprite);
            else {
                LW_LOG_INFO("avatar: no flag for code " + std::to_string(countryCode) + " this run");
                National().failed.insert(countryCode);
            }
            if (*shared)
                (*shared)(kept ? std::optional<std::string>(sprite) : std::nullopt);
        },
        CancelToken());
    // No downloader to ask: the default picture.
    if (!started && *shared)
        (*shared)(std::nullopt);
}

} // namespace lw
