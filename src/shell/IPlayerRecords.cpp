/*
 * Answers the shell's record requests through one process-wide pointer: PlayerRecords returns the
 * installed object, or a plain IPlayerRecords whose base methods reply before they return.
 */
#include "shell/IPlayerRecords.h"

#include "data/CountryCode.h"
#include "data/ResourcesData.h"
#include "data/SpriteLibraryAsset.h"

namespace lw {
namespace {

IPlayerRecords*& InstalledPlayerRecords() {
    static IPlayerRecords* records = nullptr;
    return records;
}

} // namespace

std::optional<std::string> IPlayerRecords::BuiltInIcon(int countryCode) {
    if (!CountryCodes::IsBuiltIn(countryCode))
        return std::nullopt;
    const SpriteLibraryAsset* sprites = ResourcesData::GetSpriteAssets();
    // The sprite is looked up by the code's name, and an absent library counts as no sprite.
    return sprites ? sprites->GetSprite(CountryCodes::Name(countryCode)) : std::nullopt;
}

void IPlayerRecords::GetIcon(int countryCode, std::function<void(std::optional<std::string>)> done) {
    if (done)
        done(BuiltInIcon(countryCode));
}

void IPlayerRecords::Recover(std::function<void(bool)> done) {
    if (done)
        done(false);
}

IPlayerRecords& PlayerRecords() {
    static IPlayerRecords standIn;
    IPlayerRecords* records = InstalledPlayerRecords();
    // The pointer is read on each call, so a reference kept across SetPlayerRecords still names
    // the earlier object.
    return records ? *records : standIn;
}

void SetPlayerRecords(IPlayerRecords* records) {
    InstalledPlayerRecords() = records;
}

} // namespace lw
