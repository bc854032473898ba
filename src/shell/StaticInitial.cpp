/*
 * Sets the frame rate, stores a first-open time if there is none yet, and requests the
 * notification permission when it is missing. A stored time that is no longer the default skips
 * the time query, so later launches keep the first value.
 */
#include "shell/StaticInitial.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "platform/EventLog.h"
#include "platform/Time.h"
#include "platform/services/Notifications.h"
#include "shell/GameInit.h"
#include "shell/TimeOnline.h"

namespace lw {

void StaticInitial::Init() {
    Time::SetTargetFrameRate(GameInit::kFrameRate);
    if (GameDatas::timeFirstOpen().IsDefault()) {
        NetworkTime now = TimeOnline::GetTime(TimeStyles::AssumeUniversal);
        GameDatas::SetTimeFirstOpen(DateTime::FromUnixMillis(now.clockMillis, DateTimeKind::Local));
        if (EventLog::Enabled())
            EventLog::Record("time_first_open", {{"fromServer", now.fromServer}});
    }
    // The answer is not awaited.
    if (!Notifications().IsPermissionGranted())
        Notifications().RequestPermission();
}

} // namespace lw
