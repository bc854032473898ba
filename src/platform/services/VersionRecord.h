#pragma once
// The cloud's version record: the lowest version of the app that may still
// be played online, as text ("1.4.2").
//
// Contract
// - GetVersion ends in exactly one call of `done`, on the frame loop
//   (possibly at once), with the stored text, or none when there is no
//   record or it could not be read (offline, a failed read).
// - VersionRecord() is usable before any set-up: until the online layer
//   installs the cloud client, a stand-in answers at once with none (or
//   the text a test gave it) and records each call in the event log
//   ("service_call").
// - Frame loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lw {

class IVersionRecord {
public:
    virtual ~IVersionRecord() = default;
    virtual void GetVersion(std::function<void(std::optional<std::string> version)> done) = 0;
};

class StandInVersionRecord final : public IVersionRecord {
public:
    void GetVersion(std::function<void(std::optional<std::string> version)> done) override;
    void SetVersion(std::optional<std::string> version) { m_version = std::move(version); }
    // When set, GetVersion keeps its callback instead of answering (a read
    // that never finishes); Answer delivers it later.
    void SetHold(bool hold) { m_hold = hold; }
    void Answer();

private:
    std::optional<std::string> m_version;
    std::function<void(std::optional<std::string>)> m_held;
    bool m_hold = false;
};

IVersionRecord& VersionRecord();
// Installs the client (null: a fresh stand-in).
void SetVersionRecord(std::unique_ptr<IVersionRecord> record);

} // namespace lw
