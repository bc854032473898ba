#pragma once
// One reward of the victory board: the gift's picture, its count, and a
// star marker for a gift of the first three-star clear.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class Gift;

class RewardCell final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> countText;
    ObjectHandle starMark;

    void Setup(const Gift& gift, bool requireStar);
    void Setup(const std::string& sprite, int count, bool requireStar);

    static void Reflect(Fields<RewardCell>& f) {
        f.Field("icon", &RewardCell::icon)
            .Field("countText", &RewardCell::countText)
            .Field("starMark", &RewardCell::starMark);
    }
};

} // namespace lw
