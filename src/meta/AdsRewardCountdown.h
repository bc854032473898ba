#pragma once
// The countdown of the ad reward board and of its reserve box: the end and
// the clock are read once; while the held clock is before the end, `text`
// shows "{reset}: {remaining}" (the localised "reset", the remaining time as
// Extensions::GetDisplay writes it), the held clock moves on by 1 s and the
// routine waits 1 s of game time. At the end it asks its owner to set up
// again on the next frame (through Invoke, never from inside the routine).

#include "data/DateTime.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

// "{reset}: {remaining}" for the span from `now` to `target`.
std::string AdsRewardCountdownText(DateTime now, DateTime target);

// `setup` runs on `owner` when the end is reached, if the owner still lives.
template <class Owner> Routine IEAdsRewardCountdown(Handle<Owner> owner, Handle<Text> text, DateTime target) {
    DateTime now = DateTime::Now();
    while (now.ToUniversalTime() < target.ToUniversalTime()) {
        if (Text* t = text.Get())
            t->text = AdsRewardCountdownText(now, target);
        now = now.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    if (Owner* o = owner.Get())
        o->Invoke(
            [owner] {
                if (Owner* again = owner.Get())
                    again->Setup();
            },
            0);
}

} // namespace lw
