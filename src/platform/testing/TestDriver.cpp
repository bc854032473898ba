/*
 * Runs an engine frame by frame under code control, with input fed as pointer and key events. The
 * constructor sets up global state (event capture, preference store, random seed) before it
 * creates the engine, and the destructor ends the capture again. Path-based taps and drags first
 * resolve the object to a screen point, then go through the same screen-level calls that scripts
 * can use directly. Input is only fed between ticks, so each press or release is followed by a
 * step.
 */
#include "platform/testing/TestDriver.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"

#include <cmath>

namespace lw {

TestDriver::TestDriver(float step, uint64_t seed) : m_step(step) {
    // Capture, store and seed are in place before the engine exists, so whatever its construction
    // logs, reads or draws already uses them.
    EventLog::SetCapture(true);
    EventLog::ClearCaptured();
    SetPrefs(MakeMemoryPrefStore());
    Random::SeedAll(seed);
    m_engine = std::make_unique<Engine>();
}

TestDriver::~TestDriver() {
    // The engine goes first, so events logged during its teardown are still captured and then
    // cleared with the rest.
    m_engine.reset();
    EventLog::SetCapture(false);
    EventLog::ClearCaptured();
}

void TestDriver::LoadScene(std::string_view name) {
    SceneManager::LoadScene(name, true);
}

GameObject* TestDriver::Find(std::string_view path) const {
    return m_engine->FindByPath(path);
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_engine->Tick(m_step);
}

void TestDriver::AdvanceSeconds(double seconds, int maxExtraFrames) {
    // The tiny margin keeps rounding in the summed clock from costing an extra frame.
    double target = m_engine->time + seconds - 1e-9;
    // One second at a step of 1/60 gives 60 + 600 = 660 frames at most.
    int limit = int(std::ceil(seconds / m_step)) + maxExtraFrames;
    for (int i = 0; i < limit && m_engine->time < target; ++i)
        m_engine->Tick(m_step);
}

void TestDriver::AdvanceRealSeconds(double seconds) {
    double target = m_engine->realtime + seconds - 1e-9;
    while (m_engine->realtime < target)
        m_engine->Tick(m_step);
}

bool TestDriver::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    // The predicate is tested before each tick and once after the last, so maxFrames 0 still tests
    // it once.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred())
            return true;
        m_engine->Tick(m_step);
    }
    return pred();
}

bool TestDriver::ScreenPointOf(GameObject* object, Vector2& out) const {
    return EventSystem::ScreenPointOf(object, out);
}

DriveResult TestDriver::Tap(std::string_view path) {
    GameObject* o = Find(path);
    if (!o)
        return {false, "no object at '" + std::string(path) + "'"};
    return TapObject(o);
}

DriveResult TestDriver::TapObject(GameObject* o) {
    std::string path = o->Path();
    if (!o->activeInHierarchy())
        return {false, "'" + path + "' is inactive"};
    // Only an enabled selectable can refuse the tap; a disabled one is passed over.
    for (const auto& c : o->components())
        if (auto* s = dynamic_cast<ISelectable*>(c.get()); s && c->isActiveAndEnabled() && !s->IsInteractable())
            return {false, "'" + path + "' is not interactable"};
    Vector2 p;
    if (!ScreenPointOf(o, p))
        return {false, "'" + path + "' shows nowhere on screen"};
    std::vector<RaycastHit> hits;
    EventSystem::RaycastAll(p, hits);
    if (hits.empty())
        return {false, "nothing can be hit at the screen point of '" + path + "'"};
    GameObject* top = hits.front().object;
    // A hit on a descendant counts as a hit on the object, such as a label lying over its button.
    if (top != o && !top->IsChildOf(o))
        return {false, "'" + path + "' is covered by '" + top->Path() + "'"};
    TapScreen(p);
    return {};
}

void TestDriver::TapScreen(Vector2 screen, int pointerId) {
    Input::FeedPointerDown(pointerId, screen);
    Step();
    Input::FeedPointerUp(pointerId, screen);
    Step();
}

DriveResult TestDriver::Drag(std::string_view fromPath, Vector2 to, int frames) {
    GameObject* o = Find(fromPath);
    if (!o)
        return {false, "no object at '" + std::string(fromPath) + "'"};
    if (!o->activeInHierarchy())
        return {false, "'" + std::string(fromPath) + "' is inactive"};
    Vector2 from;
    if (!ScreenPointOf(o, from))
        return {false, "'" + std::string(fromPath) + "' shows nowhere on screen"};
    DragScreen(from, to, frames);
    return {};
}

void TestDriver::DragScreen(Vector2 from, Vector2 to, int frames, int pointerId) {
    // At least one move is sent, which also avoids dividing by zero; 10 frames take 12 ticks with
    // press and release.
    frames = std::max(1, frames);
    Input::FeedPointerDown(pointerId, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        Input::FeedPointerMove(pointerId, Vector2::Lerp(from, to, float(i) / float(frames)));
        Step();
    }
    Input::FeedPointerUp(pointerId, to);
    Step();
}

void TestDriver::PointerDown(Vector2 s, int id) {
    Input::FeedPointerDown(id, s);
}
void TestDriver::PointerMove(Vector2 s, int id) {
    Input::FeedPointerMove(id, s);
}
void TestDriver::PointerUp(Vector2 s, int id) {
    Input::FeedPointerUp(id, s);
}

void TestDriver::Key(std::string_view key) {
    Input::FeedKey(key, true);
    Step();
    Input::FeedKey(key, false);
    Step();
}

} // namespace lw
