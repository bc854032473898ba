/*
 * Gives each error code a short lower-case name and a snapshot's value its JSON text, which
 * CloudValue::Dump makes without throwing on invalid UTF-8.
 */
#include "platform/cloud/ICloudDatabase.h"

#include "platform/cloud/CloudValue.h"

namespace lw {

const char* CloudErrorName(CloudError error) {
    switch (error) {
    case CloudError::None:
        return "none";
    case CloudError::Offline:
        return "offline";
    case CloudError::Timeout:
        return "timeout";
    case CloudError::Denied:
        return "denied";
    case CloudError::InvalidPath:
        return "invalid path";
    case CloudError::InvalidQuery:
        return "invalid query";
    case CloudError::InvalidData:
        return "invalid data";
    case CloudError::Failed:
        return "failed";
    case CloudError::ShutDown:
        return "shut down";
    }
    // Reached only by a number that is no enumerator, as the switch covers each one.
    return "unknown";
}

std::string CloudSnapshot::RawJson() const {
    return CloudValue::Dump(value);
}

} // namespace lw
