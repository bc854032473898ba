/*
 * Keeps the scene builders, the listeners and at most one pending scene change in one static
 * state. LoadScene and LoadSceneAsync record the request, and an immediate load outside a frame
 * applies it on the spot. Advance raises an asynchronous load's progress, and ApplyPending makes
 * the switch: it unloads the old objects, runs the new builder and notifies the listeners of both
 * steps.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Log.h"

#include <map>
#include <vector>

namespace lw {
namespace {

struct ListenerEntry {
    int id;
    bool unloaded; // else loaded
    SceneManager::Listener fn;
};

struct SceneManagerState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<ListenerEntry> listeners;
    std::vector<std::function<void()>> runOnLoad;
    std::string active;
    std::string pendingName;
    std::shared_ptr<AsyncOperation> pendingOp;
    bool pending = false;
    bool firstSceneDone = false;
    int nextId = 1;
};

SceneManagerState& TheSceneManagerState() {
    static SceneManagerState s;
    return s;
}

// Loading takes a few frames so that a loading screen can show progress.
constexpr int kLoadFrames = 6;

void Notify(bool unloaded, const std::string& name) {
    // Copy: a listener may add listeners.
    std::vector<SceneManager::Listener> fns;
    // The copy also means that a listener removed during the round is still called in it.
    for (auto& l : TheSceneManagerState().listeners)
        if (l.unloaded == unloaded)
            fns.push_back(l.fn);
    for (auto& fn : fns)
        fn(name);
}

} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    TheSceneManagerState().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return TheSceneManagerState().builders.find(name) != TheSceneManagerState().builders.end();
}

void SceneManager::LoadScene(std::string_view name, bool immediate) {
    if (!HasScene(name)) {
        LW_LOG_ERROR("no scene named '" + std::string(name) + "' is registered");
        return;
    }
    SceneManagerState& s = TheSceneManagerState();
    s.pendingName = std::string(name);
    // A plain load has no operation to wait for. An asynchronous one replaced here keeps its last
    // progress and never reads as done.
    s.pendingOp.reset();
    s.pending = true;
    Engine* e = Engine::Current();
    if (immediate && e && !e->InFrame())
        ApplyPending();
}

// For an unknown scene the returned operation is never queued: progress stays 0 and isDone stays
// false, so waiting for it would not end.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_scene = std::string(name);
    if (!HasScene(name)) {
        LW_LOG_ERROR("no scene named '" + std::string(name) + "' is registered");
        return op;
    }
    SceneManagerState& s = TheSceneManagerState();
    s.pendingName = op->m_scene;
    s.pendingOp = op;
    s.pending = true;
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return TheSceneManagerState().active;
}

int SceneManager::AddSceneUnloaded(Listener l) {
    int id = TheSceneManagerState().nextId++;
    TheSceneManagerState().listeners.push_back({id, true, std::move(l)});
    return id;
}

int SceneManager::AddSceneLoaded(Listener l) {
    int id = TheSceneManagerState().nextId++;
    TheSceneManagerState().listeners.push_back({id, false, std::move(l)});
    return id;
}

void SceneManager::RemoveListener(int id) {
    std::erase_if(TheSceneManagerState().listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

void SceneManager::AddRunOnLoad(std::function<void()> hook) {
    TheSceneManagerState().runOnLoad.push_back(std::move(hook));
}

void SceneManager::Advance() {
    SceneManagerState& s = TheSceneManagerState();
    if (!s.pending || !s.pendingOp)
        return;
    AsyncOperation& op = *s.pendingOp;
    ++op.m_framesLoading;
    // The first frame gives 0.15 and the third 0.45; the cap is the same 0.9f that ApplyPending
    // tests for.
    op.m_progress = std::min(0.9f, 0.9f * float(op.m_framesLoading) / float(kLoadFrames));
}

// Returns false and keeps the request pending while the operation is below 0.9, activation is held
// back or no engine exists.
bool SceneManager::ApplyPending() {
    SceneManagerState& s = TheSceneManagerState();
    if (!s.pending)
        return false;
    if (s.pendingOp) {
        AsyncOperation& op = *s.pendingOp;
        if (op.m_progress < 0.9f || !op.allowSceneActivation)
            return false;
    }
    Engine* e = Engine::Current();
    if (!LW_CHECK(e != nullptr))
        return false;
    // Taken out before any callback runs, so a load requested by a builder or listener becomes a
    // new pending request and is not wiped here.
    std::string name = s.pendingName;
    std::shared_ptr<AsyncOperation> op = s.pendingOp;
    s.pending = false;
    s.pendingOp.reset();

    std::string old = s.active;
    e->UnloadSceneObjects();
    // Objects that destroy themselves while the scene is built go at the end.
    Engine::CallbackGuard guard(*e);
    // Empty before the first scene, so no unload is announced then. The active name stays the old
    // one until these listeners have run.
    if (!old.empty()) {
        if (EventLog::Enabled())
            EventLog::Record("scene_unloaded", {{"name", old}});
        Notify(true, old);
    }
    s.active = name;
    auto it = s.builders.find(name);
    if (it != s.builders.end() && it->second)
        it->second();
    if (op) {
        op->m_progress = 1.0f;
        op->m_done = true;
    }
    if (EventLog::Enabled())
        EventLog::Record("scene_loaded", {{"name", name}});
    Notify(false, name);
    if (!s.firstSceneDone) {
        // Set before the hooks run, so a scene change made by a hook cannot run them twice. The
        // copy keeps the loop valid if a hook adds another, which is then not called.
        s.firstSceneDone = true;
        auto hooks = s.runOnLoad;
        for (auto& h : hooks)
            if (h)
                h();
    }
    return true;
}

// nextId keeps counting, so an id from before the reset does not match a later listener.
void SceneManager::ResetForTests() {
    SceneManagerState& s = TheSceneManagerState();
    s.listeners.clear();
    s.runOnLoad.clear();
    s.active.clear();
    s.pendingName.clear();
    s.pendingOp.reset();
    s.pending = false;
    s.firstSceneDone = false;
}

void SceneManager::ClearRegistry() {
    TheSceneManagerState().builders.clear();
}

} // namespace lw
