#pragma once
// The engine: owner of every scene object, component and routine, and the
// frame loop that drives them. There is one current engine per process
// (tests make a fresh one per test).
//
// Ownership: objects live in the engine's slot table (a unique_ptr each);
// a slot carries a generation so that Handles read null once the object is
// destroyed; generations never repeat across engines (see Handle.h).
// Destroy marks at once and releases at the flush point at the end of the
// frame (see Component.h for the frame order and the lifecycle).

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class FramePhase { Input, Physics, Render };

class PhysicsRaycaster;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine, or null outside one.
    static Engine* Current();

    // Creates an object at the scene root (or under `parent`, at local zero).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
    // Copies a live object's tree with its components' field values (see
    // Templates.h); the copy is woken as a new object.
    GameObject* Instantiate(GameObject* source, GameObject* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    // Keeps the object (a root) alive across scene changes.
    void DontDestroyOnLoad(GameObject* object);

    // Runs one frame of `unscaledDelta` seconds (the headless loop passes 1/60).
    void Tick(float unscaledDelta);
    bool InFrame() const { return m_inFrame; }

    // Root objects in creation order, alive only.
    void GetRootObjects(std::vector<GameObject*>& out) const;
    // Finds an object by path from a root ("Canvas/Board/Close"); active or not.
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindByName(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    size_t ObjectCount() const { return m_liveObjects; }

    // Called at the given phase of every frame, in the order added.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Clock state, read through Time.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realtime = 0;
    uint64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;

    // Internal interface for components, handles and the scene manager.
    bool ObjectAlive(uint32_t index, uint32_t generation) const;
    bool ComponentAlive(uint32_t index, uint32_t generation) const;
    void RegisterObject(GameObject* object);
    void RegisterComponent(Component* component);
    void OnComponentAdded(Component* c);
    // A component's wake, enable or start state changed: it joins or leaves
    // the start, update and late-update walks accordingly.
    void RefreshWalks(Component* c);
    void ActivateChanged(GameObject* object, bool wasActive);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(Component* owner);
    bool RoutineRunning(RoutineHandle h) const;
    uint32_t AddDelayedCall(Component* owner, std::function<void()> fn, float delay, float repeat);
    void CancelDelayedCall(uint32_t id);
    void CancelDelayedCallsOf(Component* owner);
    // While a guard is held (engine callbacks in progress outside a frame),
    // destruction waits; releasing the last guard outside a frame flushes.
    class CallbackGuard {
    public:
        explicit CallbackGuard(Engine& e) : m_e(e) { ++m_e.m_guardDepth; }
        ~CallbackGuard() {
            if (--m_e.m_guardDepth == 0 && !m_e.m_inFrame)
                m_e.Flush();
        }
        CallbackGuard(const CallbackGuard&) = delete;
        CallbackGuard& operator=(const CallbackGuard&) = delete;

    private:
        Engine& m_e;
    };
    // Destroys every non-persistent object and applies it at once (scene change).
    void UnloadSceneObjects();
    // Applies pending destruction and lets new objects enter.
    void Flush();

private:
    friend class GameObject;

    struct ObjectSlot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
        bool alive = false;
    };
    using ComponentSlot = detail::ComponentSlot;
    static constexpr uint32_t kNoRoutine = 0xFFFFFFFFu;
    struct RoutineSlot {
        Routine::Handle root{};
        Component* owner = nullptr;
        uint32_t generation = 1;
        // The owner's running routines form a list through their slots, so
        // that switching an owner off stops its routines without a scan.
        uint32_t prevOfOwner = kNoRoutine;
        uint32_t nextOfOwner = kNoRoutine;
        // The innermost awaited routine and a copy of its wait, taken after
        // each step (only a step changes them), so that a routine not due is
        // passed over without reading its frame.
        Routine::Handle leaf{};
        WaitState wait{};
        bool used = false;
        bool stopped = false;
    };
    // One bit per component slot, for a walk that visits only the set ones
    // in slot order.
    struct SlotBits {
        std::vector<uint64_t> words;
        void Set(uint32_t slot, bool on);
        // Calls f(slot) for each set bit below `limit`, reading the bits as
        // it goes, so that a callback that sets or clears a later bit is seen.
        template <class F> void ForEach(size_t limit, F&& f) const;
    };
    struct DelayedCall {
        uint32_t id;
        Component* owner;
        std::function<void()> fn;
        double due;
        float repeat;
        bool cancelled;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    void RunStarts();
    void RunUpdates(bool late);
    // Calls each component of the walk's bits in slot order, asking the
    // memory for the components a few set bits ahead of the one called.
    template <class F> void WalkComponents(const SlotBits& bits, F&& call);
    void RunRoutines(bool endOfFrame);
    void RunDelayedCalls();
    void RunHooks(FramePhase phase);
    bool ResumeRoutine(RoutineSlot& slot, bool endOfFrame);
    static bool WaitOver(const WaitState& w, bool endOfFrame, uint64_t frame, double time, double realtime);
    void NoteWait(RoutineSlot& slot);
    // Marks a routine stopped and takes it off its owner's list.
    void EndRoutine(uint32_t index);
    void MarkDelayedCancelled(DelayedCall& d);
    // Points the handles' table at this engine's slots, if it is current.
    void PublishComponentTable() const;
    void DestroyNow(GameObject* object);
    void DisableSubtree(GameObject* object);
    // OnDisable when the component had been enabled; then its routines and
    // delayed calls end with its activity.
    void Deactivate(Component* c);
    void CallAwakeEnable(GameObject* object);

    std::vector<ObjectSlot> m_objects;
    std::vector<uint32_t> m_freeObjects;
    std::vector<ComponentSlot> m_components;
    std::vector<uint32_t> m_freeComponents;
    std::vector<RoutineSlot> m_routines;
    std::vector<uint32_t> m_freeRoutines;
    std::vector<DelayedCall> m_delayed;
    std::vector<Hook> m_hooks;
    // Pending destruction remembers the slot so that an entry whose object
    // went with an ancestor is recognised without touching freed memory.
    struct Pending {
        void* ptr;
        uint32_t slot;
        uint32_t generation;
    };
    std::vector<Pending> m_pendingDestroy;
    size_t m_pendingHead = 0; // objects before it are done in this flush
    // Components added during a frame; they join the walks at the flush.
    std::vector<Pending> m_entering;
    SlotBits m_toStart, m_toUpdate, m_toLateUpdate;
    std::vector<Pending> m_pendingComponentDestroy;
    std::vector<GameObject*> m_roots;
    std::vector<GameObject*> m_scratchObjects;
    size_t m_liveObjects = 0;
    uint32_t m_nextDelayedId = 1;
    int m_nextHookId = 1;
    bool m_inFrame = false;
    bool m_routinesDirty = false;
    // Some routine may be waiting for the end of the frame: only then does
    // the end-of-frame pass walk the routines.
    bool m_endOfFrameWaits = false;
    bool m_flushing = false;
    int m_guardDepth = 0;
    std::unique_ptr<PhysicsRaycaster> m_worldRaycaster;
};

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const ObjectSlot& s : m_objects)
        if (s.alive && (includeInactive || s.object->activeInHierarchy()))
            if (T* t = s.object->GetComponent<T>())
                return t;
    return nullptr;
}

template <class T> void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const ObjectSlot& s : m_objects)
        if (s.alive && (includeInactive || s.object->activeInHierarchy()))
            s.object->GetComponents<T>(out);
}

// Shorthands for game code, acting on the current engine.
GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
GameObject* Instantiate(GameObject* source, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject* source, Vector3 position, GameObject* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

} // namespace lw
