#pragma once
// A hero imposed by the legend tournament, on its tab: the hero's first
// avatar in `icon` and its level in `levelText`, read through the hero's
// lending rule (a locked hero reads 36 while the legend tab is shown).
// Setup(null) hides the slot (a hero this build lacks). Frame loop only.

#include "data/HeroDatabase.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/ImageSprite.h"

namespace lw {

class HeroRankDisplayItem final : public Component {
public:
    Handle<ImageSprite> icon;
    Handle<Text> levelText;

    void Setup(const HeroDatabase* hero);

    static void Reflect(Fields<HeroRankDisplayItem>& f) {
        f.Field("icon", &HeroRankDisplayItem::icon).Field("levelText", &HeroRankDisplayItem::levelText);
    }
};

} // namespace lw
