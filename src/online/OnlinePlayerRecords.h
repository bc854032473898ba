#pragma once
// The shell's view of the player's online records (IPlayerRecords): avatar
// pictures through NationalAPI and the restore through GameCloud.
// Installed with the cloud services.

#include "shell/IPlayerRecords.h"

namespace lw {

class OnlinePlayerRecords final : public IPlayerRecords {
public:
    void GetIcon(int countryCode, std::function<void(std::optional<std::string> sprite)> done) override;
    void Recover(std::function<void(bool restored)> done) override;

    static void Install();
    static void Uninstall();
};

} // namespace lw
