#pragma once
// The start screen's view of the version record (IVersionRecord) read from
// the cloud database through GameVersion's path and parsing. It leaves the
// busy overlay to the start screen's check, which shows it and bounds the
// wait itself. Installed by the online layer.

#include "platform/services/VersionRecord.h"

namespace lw {

class CloudVersionRecord final : public IVersionRecord {
public:
    void GetVersion(std::function<void(std::optional<std::string> version)> done) override;
};

} // namespace lw
