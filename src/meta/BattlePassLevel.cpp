/*
 * Shows the battle pass level and its point progress, reading both afresh from GameDatas at each
 * Setup, so the events only have to trigger it.
 */
#include "meta/BattlePassLevel.h"

#include "data/GameDatas.h"
#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "meta/MenuListeners.h"

namespace lw {

void BattlePassLevel::Start() {
    Setup();
    SetupOnEvents(this, &BattlePassLevel::Setup, {EventID::BattlePassPointChanged, EventID::BattlePassLevelChanged});
}

void BattlePassLevel::Setup() {
    const int level = GameDatas::battlePassLevel();
    const int points = GameDatas::battlePassPoint();
    const int needed = GameDatas::GetBattlePassPointForLevel(level);
    if (Text* t = levelText.Get())
        t->text = TextFormat::Format("Lv: {0}", {std::to_string(level)});
    if (Text* t = progressText.Get())
        t->text = TextFormat::Format("Battle pass point: {0}/{1} {2}",
                                     {std::to_string(points), std::to_string(needed), TextIcon::battlePassPoint});
    // With 30 of 120 points the slider stands at 0.25. A level that needs no points shows a full
    // bar, which also avoids a division by zero.
    if (Slider* s = progressSlider.Get())
        s->SetValueWithoutNotify(needed > 0 ? float(points) / float(needed) : 1.0f);
}

} // namespace lw
