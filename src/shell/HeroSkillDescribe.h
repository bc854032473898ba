#pragma once
// One skill row of the introduction and offer boards: icon, title and
// description. Setup sets the three widgets; a missing widget is skipped.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class HeroSkillDescribe final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> titleText;
    Handle<Text> describeText;

    void Setup(const std::string& iconSprite, const std::string& title, const std::string& describe);

    static void Reflect(Fields<HeroSkillDescribe>& f) {
        f.Field("icon", &HeroSkillDescribe::icon)
            .Field("titleText", &HeroSkillDescribe::titleText)
            .Field("describeText", &HeroSkillDescribe::describeText);
    }
};

} // namespace lw
