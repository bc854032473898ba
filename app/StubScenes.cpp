/*
 * Registers a builder for the GameStart scene that instantiates one template and, if that worked
 * and logging is on, records an event.
 */
#include "app/StubScenes.h"

#include "platform/EventLog.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace lw {

void RegisterStubScenes() {
    SceneManager::RegisterScene("GameStart", [] {
        if (!Templates::Instantiate("app/StubStart"))
            return;
        if (EventLog::Enabled())
            EventLog::Record("stub_scene_built", {{"name", "GameStart"}});
    });
}

} // namespace lw
