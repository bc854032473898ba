#pragma once
// The battle pass's level widget: "Lv: {level}", "Battle pass point:
// {points}/{needed} {icon}" and the share of the level's points, set up
// when it starts and at every BattlePassPointChanged and
// BattlePassLevelChanged.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lw {

class BattlePassLevel final : public Component {
public:
    Handle<Text> levelText;
    Handle<Text> progressText;
    Handle<Slider> progressSlider;

    void Setup();
    void Start() override;

    static void Reflect(Fields<BattlePassLevel>& f) {
        f.Field("levelText", &BattlePassLevel::levelText)
            .Field("progressText", &BattlePassLevel::progressText)
            .Field("progressSlider", &BattlePassLevel::progressSlider);
    }
};

} // namespace lw
