/*
 * Holds the installed version record and an in-memory one that answers with the text it was given.
 * With hold set, GetVersion stores the callback and Answer delivers it later. VersionRecord()
 * creates the in-memory one when the slot is empty.
 */
#include "platform/services/VersionRecord.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IVersionRecord>& VersionRecordInstalled() {
    static std::unique_ptr<IVersionRecord> r;
    return r;
}

} // namespace

void StandInVersionRecord::GetVersion(std::function<void(std::optional<std::string> version)> done) {
    EventLog::Record("service_call",
                     {{"service", "VersionRecord"}, {"call", "GetVersion"}, {"found", m_version.has_value()}});
    if (m_hold) {
        m_held = std::move(done);
        return;
    }
    if (done)
        done(m_version);
}

void StandInVersionRecord::Answer() {
    // Taken out before the call, so `done` may ask again and be held anew. The version is read
    // now, so a SetVersion made during the hold counts.
    auto done = std::move(m_held);
    m_held = nullptr;
    if (done)
        done(m_version);
}

IVersionRecord& VersionRecord() {
    std::unique_ptr<IVersionRecord>& r = VersionRecordInstalled();
    if (!r)
        r = std::make_unique<StandInVersionRecord>();
    return *r;
}

void SetVersionRecord(std::unique_ptr<IVersionRecord> record) {
    VersionRecordInstalled() = std::move(record);
}

} // namespace lw
