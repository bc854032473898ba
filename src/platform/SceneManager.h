#pragma once
// Scenes by name ("GameStart", "GameMenu", "GamePlay"), each built by a
// registered builder that creates its objects from code and templates.
//
// A scene change is applied at the frame's flush point, in this order:
//   1. every object that is not persistent is disabled and destroyed
//      (OnDisable, OnDestroy), and leaves the tables;
//   2. the scene-unloaded listeners run (the event bus forgets its listeners here);
//   3. the new scene becomes active and its builder runs: its objects are
//      created and woken (Awake, OnEnable);
//   4. the scene-loaded listeners run;
//   5. on the first scene of the process, the run-on-load hooks run;
//   6. the new objects start (Start) in the next frame, before their first Update.
//
// LoadSceneAsync loads in the background over a few frames: its progress
// rises to 0.9 and holds there until allowSceneActivation is set, then the
// change is applied at the next flush and progress reads 1 with isDone set.
// Only one load runs at a time; asking for another while one is pending
// replaces the pending one (the last request wins).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lw {

class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return m_scene; }

private:
    friend class SceneManager;
    std::string m_scene;
    float m_progress = 0;
    bool m_done = false;
    int m_framesLoading = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(const std::string& sceneName)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Switches at the end of this frame (or at once when no frame is running
    // and `immediate` is true, as the app does for the first scene).
    static void LoadScene(std::string_view name, bool immediate = false);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static const std::string& ActiveSceneName();

    // Listeners persist across scene changes; returns an id for removal.
    static int AddSceneUnloaded(Listener l);
    static int AddSceneLoaded(Listener l);
    static void RemoveListener(int id);

    // Hooks that run once per process after the first scene's objects exist
    // and before the first Start.
    static void AddRunOnLoad(std::function<void()> hook);

    // Called by the engine; game code does not call these.
    static void Advance();
    static bool ApplyPending();
    static void ResetForTests();
    // Builders stay registered across ResetForTests; this clears them too.
    static void ClearRegistry();
};

} // namespace lw
