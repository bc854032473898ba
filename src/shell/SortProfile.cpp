/*
 * Fills the profile header from GameDatas. Start draws everything once and then subscribes, and
 * later events only trigger a fresh read: their arguments are ignored. The name, level and points
 * share one refresh, while the avatar's nation has its own. Each widget is optional and is skipped
 * when its handle is empty.
 */
#include "shell/SortProfile.h"

#include "data/EventDispatcher.h"
#include "data/EventID.h"
#include "data/GameDatas.h"
#include "platform/render/RichText.h"

#include <string>

namespace lw {

void SortProfile::Setup() {
    int level = GameDatas::playerLevel();
    if (Text* t = nameText.Get())
        t->text = RichText::Escape(GameDatas::playerName());
    if (Text* t = levelText.Get())
        t->text = "VIP " + std::to_string(level);
    if (Slider* s = process.Get()) {
        int need = GameDatas::ExpPlayerForLevel(level);
        // With 30 points of 120 needed the bar stands at 0.25. A need of 0 or less gives a full
        // bar and avoids dividing by zero.
        s->SetValue(need > 0 ? float(GameDatas::playerExpCurrent()) / float(need) : 1.f);
    }
}

void SortProfile::OnProfileChanged(const std::any&) {
    Setup();
}

void SortProfile::OnNationalChanged(const std::any&) {
    if (ProfileAvatar* a = avatar.Get())
        a->SetNational(GameDatas::national());
}

void SortProfile::Start() {
    Setup();
    Handle<SortProfile> self(this);
    // The event reports only later changes, so the first value is applied by hand; an empty
    // argument will do because the handler never reads it.
    OnNationalChanged({});
    EventDispatcher::AddEvent(
        EventID::NationalChanged,
        [self](const std::any& argument) {
            if (SortProfile* p = self.Get())
                p->OnNationalChanged(argument);
        },
        this);
    // One handler serves all three events, since Setup redraws the name, level and bar together.
    for (EventID id : {EventID::PlayerNameChanged, EventID::VIPLevelChanged, EventID::PlayerExpCurrentChanged})
        EventDispatcher::AddEvent(
            id,
            [self](const std::any& argument) {
                if (SortProfile* p = self.Get())
                    p->OnProfileChanged(argument);
            },
            this);
}

} // namespace lw
