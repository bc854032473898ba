/*
 * Forwards the shell's requests for icons and recovery to the online classes, and registers one
 * shared object as the shell's provider.
 */
#include "online/OnlinePlayerRecords.h"

#include "online/AdsServicesSettings.h"
#include "online/GameCloud.h"
#include "online/NationalAPI.h"

namespace lw {

void OnlinePlayerRecords::GetIcon(int countryCode, std::function<void(std::optional<std::string>)> done) {
    NationalAPI::GetIcon(countryCode, std::move(done));
}

void OnlinePlayerRecords::Recover(std::function<void(bool)> done) {
    GameCloud::Recover(std::move(done));
}

void OnlinePlayerRecords::Install() {
    // Static, so the registered pointer stays valid after Install returns.
    static OnlinePlayerRecords records;
    NationalAPI::SetFlagHost(AdsServicesSettings::Load().flagHost);
    SetPlayerRecords(&records);
}

void OnlinePlayerRecords::Uninstall() {
    // Deregistered before the flags are forgotten.
    SetPlayerRecords(nullptr);
    NationalAPI::Reset();
}

} // namespace lw
