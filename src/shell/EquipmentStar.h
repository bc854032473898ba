#pragma once
// A row of rank stars: the first `rank` star objects shown with that rank's
// star sprite, white when lit and grey (0.5) when dimmed. Ranks run 1 to 5;
// another rank is logged and clamped into that range.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace lw {

class EquipmentStar final : public Component {
public:
    std::vector<ObjectHandle> starObjs;
    std::vector<std::string> starSprs;
    std::vector<Handle<Image>> starImages;

    void Setup(int star);
    void Activate(bool value);

    static void Reflect(Fields<EquipmentStar>& f) {
        f.Field("starObjs", &EquipmentStar::starObjs)
            .Field("starSprs", &EquipmentStar::starSprs)
            .Field("starImages", &EquipmentStar::starImages);
    }
};

// The rank clamped into 1-5 (logged when it was outside).
int ClampEquipmentRank(int rank);

} // namespace lw
