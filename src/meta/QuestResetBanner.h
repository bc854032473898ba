#pragma once
// The quest board's banner: the time left to the next local midnight, when
// the daily quests reset. Each time the banner is enabled its routine reads
// the clock once and counts its own seconds from there: "{reset}: {left}"
// (the localised "reset", the span as Extensions::GetDisplay writes it),
// then 1 s of scaled game time, until midnight, where the text keeps its
// last value.

#include "data/DateTime.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class QuestResetBanner final : public Component {
public:
    Handle<Text> timeResetText;

    void OnEnable() override;

    static void Reflect(Fields<QuestResetBanner>& f) { f.Field("timeResetText", &QuestResetBanner::timeResetText); }

private:
    Routine IECountTime();
};

} // namespace lw
