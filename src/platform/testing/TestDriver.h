#pragma once
// Drives a real engine for tests and scripted runs: a fresh engine with an
// in-memory store and a captured event log, scenes loaded by name, objects
// found by path, taps and drags delivered through the real input path,
// frames stepped at a fixed step.
//
// A tap on an object fails (and says why) when the object is missing,
// inactive, refuses interaction (ISelectable), shows nowhere on screen, or
// is covered by another object at its screen point.

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Input.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct DriveResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

class TestDriver {
public:
    explicit TestDriver(float step = 1.0f / 60.0f, uint64_t seed = 1);
    ~TestDriver();

    Engine& engine() { return *m_engine; }
    float step() const { return m_step; }

    // Loads a registered scene at once (outside a frame).
    void LoadScene(std::string_view name);

    GameObject* Find(std::string_view path) const;
    template <class T> T* FindComponent(std::string_view path) const {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    void Step(int frames = 1);
    // Steps until the scaled clock has moved by `seconds` (bounded: gives up
    // after seconds / step + maxExtraFrames frames, for a time scale of 0).
    void AdvanceSeconds(double seconds, int maxExtraFrames = 600);
    void AdvanceRealSeconds(double seconds);
    // Steps until pred holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000);

    DriveResult Tap(std::string_view path);
    DriveResult TapObject(GameObject* object);
    void TapScreen(Vector2 screen, int pointerId = -1);
    DriveResult Drag(std::string_view fromPath, Vector2 toScreen, int frames = 10);
    void DragScreen(Vector2 from, Vector2 to, int frames = 10, int pointerId = -1);
    // A press without release (long holds and two-finger gestures).
    void PointerDown(Vector2 screen, int pointerId = -1);
    void PointerMove(Vector2 screen, int pointerId = -1);
    void PointerUp(Vector2 screen, int pointerId = -1);
    void Key(std::string_view key);

    // The screen point at which an object can be tapped, if any.
    bool ScreenPointOf(GameObject* object, Vector2& out) const;

    std::vector<nlohmann::json> Events(std::string_view type) const { return EventLog::OfType(type); }
    const std::vector<nlohmann::json>& AllEvents() const { return EventLog::Captured(); }

private:
    std::unique_ptr<Engine> m_engine;
    float m_step;
};

} // namespace lw
