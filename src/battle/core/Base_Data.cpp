/*
 * Reads a unit's authored stats from a template's JSON and gives each unit its own copy when it
 * awakes. Read fills the shared record once; Awake clones it into currentData.
 */
#include "battle/core/Base_Data.h"

#include "data/ContentReader.h"
#include "data/DataFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>
#include <vector>

namespace lw {

bool FieldCodec<std::shared_ptr<const BaseData>>::Read(const nlohmann::json& j, std::shared_ptr<const BaseData>& out,
                                                       const RefMap&) {
    // Null is valid and means no stats; Awake then logs the missing record.
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_object())
        return false;
    // Content is read in the content's own JSON kind; the reader keeps a
    // reference, so the converted tree must outlive it.
    const Json record = Json::parse(j.dump(), nullptr, false);
    if (record.is_discarded())
        return false;
    std::vector<ContentFault> faults;
    ContentReader reader(record, "template", faults);
    std::unique_ptr<BaseData> stats = DataFactory::ReadObject(reader, "");
    // A single fault rejects the whole record, even if an object was built, and out keeps its
    // earlier value.
    if (!stats || !faults.empty()) {
        for (const ContentFault& f : faults)
            LW_LOG_ERROR(f.Text());
        return false;
    }
    out = std::shared_ptr<const BaseData>(std::move(stats));
    return true;
}

void Base_Data::Awake() {
    if (!data) {
        LW_LOG_ERROR("Base_Data without stats on " + gameObject()->Path());
        return;
    }
    currentData = data->Clone();
}

} // namespace lw
