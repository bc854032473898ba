/*
 * Turns the stored graphics level into a share of the screen size and passes it to the sink. The
 * full size is measured once and kept, so a level is a fraction of that size and not of an already
 * reduced one. This state is shared by all instances.
 */
#include "shell/GraphicManager.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace lw {
namespace {

GraphicManager::Resolution g_res{0, 0};
GraphicManager::Resolution g_applied{0, 0};
std::function<void(int, int)> g_sink;

} // namespace

GraphicManager::Resolution GraphicManager::resolution() {
    // Zero by zero stands for not measured yet.
    if (g_res == Resolution{0, 0})
        g_res = {Screen::width(), Screen::height()};
    return g_res;
}

GraphicManager::Resolution GraphicManager::ResolutionFor(int level) {
    // On a 1920 by 1080 screen level 1 gives 1344 by 756. Levels other than 1 and 2 give the full
    // size.
    float f = level == 1 ? 0.7f : level == 2 ? 0.85f : 1.f;
    Resolution full = resolution();
    return {int(f * float(full.first)), int(f * float(full.second))};
}

void GraphicManager::Apply(int level) {
    g_applied = ResolutionFor(level);
    if (EventLog::Enabled())
        EventLog::Record("graphics_resolution",
                         {{"level", level}, {"width", g_applied.first}, {"height", g_applied.second}});
    if (g_sink)
        g_sink(g_applied.first, g_applied.second);
}

GraphicManager::Resolution GraphicManager::applied() {
    return g_applied;
}

// A sink set after an Apply is not told the earlier size; it waits for the next one.
void GraphicManager::SetResolutionSink(std::function<void(int width, int height)> sink) {
    g_sink = std::move(sink);
}

// Leaves the sink in place.
void GraphicManager::ResetForTests() {
    g_res = {0, 0};
    g_applied = {0, 0};
}

void GraphicManager::Start() {
    Handle<GraphicManager> self(this);
    EventDispatcher::AddEvent(
        EventID::GraphicChanged,
        [self](const std::any& argument) {
            if (const int* level = EventArg<int>(argument); level && self)
                self->OnGraphicChanged(*level);
        },
        this);
    Apply(GameDatas::Graphic());
}

} // namespace lw
