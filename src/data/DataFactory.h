#pragma once
// Stats records by the kind names content gives them ("TowerIceData"), and
// the reading of a record from a content object: {"kind": "<kind>", fields}.

#include "data/BaseData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace lw {

class DataFactory {
public:
    // A new record of that kind with its defaults; null for an unknown kind.
    static std::unique_ptr<BaseData> Make(std::string_view kind);
    // Reads the record in member `name`. "kind" may be left out when
    // `defaultKind` is given. Null (with a fault) when the member is
    // missing, no object, or of an unknown kind.
    static std::unique_ptr<BaseData> ReadRecord(ContentReader& r, std::string_view name, std::string_view defaultKind);
    // Reads a list of records; entries that do not read are left out (with a fault).
    static std::vector<std::unique_ptr<BaseData>> ReadRecords(ContentReader& r, std::string_view name,
                                                              std::string_view defaultKind);
    // Reads one record object.
    static std::unique_ptr<BaseData> ReadObject(ContentReader& r, std::string_view defaultKind);
};

} // namespace lw
