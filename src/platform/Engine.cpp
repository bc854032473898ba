/*
 * Owns the tables of objects, components, routines and delayed calls, and runs the frame over
 * them. Tick advances the clocks and then runs hooks, starts, updates, routines and delayed calls
 * in a fixed order, while Destroy only marks what is to go. Flush then runs the closing callbacks,
 * frees memory and slots, and lets new components into the walks. Slots are reused, so a reference
 * to one is valid only together with its generation. The walks follow three bit sets that
 * RefreshWalks derives from component flags, so code that changes such a flag has to call it.
 */
#include "platform/Engine.h"

#include "platform/EventLog.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/ObjectArena.h"
#include "platform/Physics2D.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"

#include <algorithm>
#include <bit>

namespace lw {

static Engine* g_current = nullptr;

namespace {
constexpr std::size_t kEngineArenaReserve = std::size_t(8) << 20;

// One generation sequence for every engine of the process (see Handle.h); 0
// is never handed out, so an empty handle matches nothing.
uint32_t NextGeneration() {
    static uint32_t last = 0;
    // After 4294967295 the increment wraps to 0, and the second one moves on to 1.
    if (++last == 0)
        ++last;
    return last;
}
} // namespace

Engine* Engine::Current() {
    return g_current;
}

namespace detail {
// With no current engine every object handle reads as dead.
bool ObjectAlive(uint32_t index, uint32_t generation) {
    return g_current && g_current->ObjectAlive(index, generation);
}
ComponentTable g_componentTable;
double ScaledNow() {
    return g_current ? g_current->time : 0.0;
}
double RealNow() {
    return g_current ? g_current->realtime : 0.0;
}
uint64_t FrameNow() {
    return g_current ? g_current->frameCount : 0;
}
} // namespace detail

Engine::Engine() {
    if (g_current)
        LW_LOG_ERROR("a second engine was made while one is current; the new one takes over");
    // Must come before PublishComponentTable, which does nothing for an engine that is not
    // current.
    g_current = this;
    PublishComponentTable();
    Log::MarkMainThread();
    // The real battle scene at full scale holds about 6 MB of objects,
    // components and their lists.
    ObjectArena::Reserve(kEngineArenaReserve);
    m_objects.reserve(1024);
    m_components.reserve(2048);
    m_routines.reserve(256);
    m_delayed.reserve(64);
    m_pendingDestroy.reserve(64);
    m_pendingComponentDestroy.reserve(16);
    m_roots.reserve(256);
    SceneManager::ResetForTests();
    Physics2D::Reset();
    RegisterPlatformComponents();
    Input::Reset();
    m_worldRaycaster = std::make_unique<PhysicsRaycaster>("main");
    EventSystem::AddRaycaster(m_worldRaycaster.get());
    AddFrameHook(FramePhase::Input, [] { Input::Process(); });
    AddFrameHook(FramePhase::Physics, [] { Physics2D::StepTriggers(); });
    // Reads g_current at each call instead of capturing this engine, so the clock follows
    // whichever engine is current.
    EventLog::SetClock([](uint64_t& frame, double& t) {
        frame = g_current ? g_current->frameCount : 0;
        t = g_current ? g_current->time : 0.0;
    });
}

Engine::~Engine() {
    // Tear down as a final unload: every object, persistent or not.
    for (ObjectSlot& s : m_objects)
        if (s.alive && !s.object->m_parent)
            s.object->m_persistent = false;
    UnloadSceneObjects();
    // A coroutine handle does not free its frame when it goes away, so the frames still held are
    // destroyed by hand.
    for (RoutineSlot& r : m_routines)
        if (r.used && r.root) {
            r.root.destroy();
            r.root = {};
        }
    Physics2D::Reset();
    EventSystem::RemoveRaycaster(m_worldRaycaster.get());
    Input::Reset();
    // If another engine has taken over meanwhile, its pointer and published table must stay.
    if (g_current == this) {
        g_current = nullptr;
        detail::g_componentTable = {};
    }
    EventLog::SetClock(nullptr);
}

// Destroy clears alive at once, while the object stays in its slot until the flush, so handles
// read null before the memory goes. The generation covers reuse: a handle to slot 5, generation
// 12, fails once the slot holds generation 40.
bool Engine::ObjectAlive(uint32_t index, uint32_t generation) const {
    return index < m_objects.size() && m_objects[index].generation == generation && m_objects[index].alive;
}

bool Engine::ComponentAlive(uint32_t index, uint32_t generation) const {
    return index < m_components.size() && m_components[index].generation == generation && m_components[index].alive;
}

namespace {
// Takes a free slot or appends one; the caller gives it a fresh generation.
template <class Slots> uint32_t TakeSlot(Slots& slots, std::vector<uint32_t>& freeList) {
    // The slot freed last is reused first. Appending may move the table, so references to slots
    // obtained earlier must not be used after this call.
    if (!freeList.empty()) {
        uint32_t index = freeList.back();
        freeList.pop_back();
        return index;
    }
    slots.emplace_back();
    return uint32_t(slots.size() - 1);
}
} // namespace

// Slot 130 is bit 2 of word 2. Clearing a bit beyond the end needs no growth, since missing words
// count as zero.
void Engine::SlotBits::Set(uint32_t slot, bool on) {
    size_t w = slot / 64;
    uint64_t bit = uint64_t(1) << (slot % 64);
    if (w >= words.size()) {
        if (!on)
            return;
        words.resize(w + 1, 0);
    }
    if (on)
        words[w] |= bit;
    else
        words[w] &= ~bit;
}

// Visits the set bits below limit in rising order and lets f change bits during the walk: one set
// ahead of the current slot is still visited, one cleared ahead is skipped, and one set behind it
// waits for the next walk.
template <class F> void Engine::SlotBits::ForEach(size_t limit, F&& f) const {
    const size_t wordCount = std::min(words.size(), (limit + 63) / 64);
    for (size_t w = 0; w < wordCount; ++w) {
        // Bits at and below the last one visited in this word are done.
        uint64_t pending = ~uint64_t(0);
        // Masks the last, partly used word: with limit 70, word 1 keeps bits 0 to 5, slots 64 to
        // 69. A limit of 128 leaves word 1 whole, since the shift by 0 would have masked
        // everything out.
        if ((w + 1) * 64 > limit)
            pending = (uint64_t(1) << (limit % 64)) - 1;
        uint64_t bits;
        // The word is read again on each turn, because f may have changed it.
        while ((bits = words[w] & pending) != 0) {
            int b = std::countr_zero(bits);
            // Drops bit b and those below it: b = 5 gives the mask 63. For b = 63 the unsigned
            // shift yields 0, and subtracting 1 sets every bit, which ends the word.
            pending &= ~((uint64_t(2) << b) - 1);
            f(uint32_t(w * 64 + size_t(b)));
            if (w >= words.size())
                return;
        }
    }
}

template <class F> void Engine::WalkComponents(const SlotBits& bits, F&& call) {
    // A component's first touch is the walk's cost: the components due
    // lie all over the arena. Asking for those a few turns ahead lets their
    // memory arrive while the ones before them run. The look-ahead reads the
    // bits as they were when it passed them and only guesses; the walk itself
    // reads them as they are (bits switched on or off meanwhile are seen).
    constexpr int kEngineWalkAhead = 4;
    // Fixed before the first call, so slots appended during the walk are not visited.
    const size_t limit = m_components.size();
    const size_t wordCount = std::min(bits.words.size(), (limit + 63) / 64);
    size_t aheadWord = 0;
    uint64_t aheadBits = wordCount ? bits.words[0] : 0;
    const auto prefetchNext = [&] {
        while (aheadBits == 0) {
            if (++aheadWord >= wordCount)
                return;
            aheadBits = bits.words[aheadWord];
        }
        const size_t slot = aheadWord * 64 + size_t(std::countr_zero(aheadBits));
        // Clears the lowest set bit, the one just taken.
        aheadBits &= aheadBits - 1;
        if (slot < limit)
            if (const Component* c = m_components[slot].component)
                __builtin_prefetch(c);
    };
    // Starts the look-ahead four components in front; each visit then asks for one more, which
    // keeps the distance.
    for (int i = 0; i < kEngineWalkAhead; ++i)
        prefetchNext();
    bits.ForEach(limit, [&](uint32_t slot) {
        prefetchNext();
        call(m_components[slot].component);
    });
}

// Recomputes the component's bits from its flags. A component that has entered, is enabled and is
// alive is due either for Start or, once started, for its updates, never for both. Call it after
// changing any flag read here, or a walk will miss the component or visit it in the wrong state.
void Engine::RefreshWalks(Component* c) {
    if (c->m_slot >= m_components.size() || m_components[c->m_slot].component != c)
        return; // not this engine's
    bool live = m_components[c->m_slot].alive && c->m_entered && c->m_enabledCalled;
    m_toStart.Set(c->m_slot, live && !c->m_started);
    m_toUpdate.Set(c->m_slot, live && c->m_started && c->m_hasUpdate);
    m_toLateUpdate.Set(c->m_slot, live && c->m_started && c->m_hasLateUpdate);
}

void Engine::PublishComponentTable() const {
    // The published pointer goes stale when m_components grows, so this is called again after
    // every slot taken.
    if (g_current == this)
        detail::g_componentTable = {m_components.data(), m_components.size()};
}

// The slot takes ownership of the object; resetting the slot's pointer in DestroyNow deletes it.
void Engine::RegisterObject(GameObject* object) {
    uint32_t index = TakeSlot(m_objects, m_freeObjects);
    ObjectSlot& s = m_objects[index];
    s.generation = NextGeneration();
    s.object.reset(object);
    s.alive = true;
    object->m_slot = index;
    object->m_generation = s.generation;
    ++m_liveObjects;
}

void Engine::RegisterComponent(Component* c) {
    uint32_t index = TakeSlot(m_components, m_freeComponents);
    PublishComponentTable();
    // The walks' bits have room for every slot the table has room for, so
    // that they grow only when the table does.
    const size_t words = (m_components.capacity() + 63) / 64;
    for (SlotBits* bits : {&m_toStart, &m_toUpdate, &m_toLateUpdate})
        if (bits->words.size() < words)
            bits->words.resize(words, 0);
    ComponentSlot& s = m_components[index];
    s.generation = NextGeneration();
    s.component = c;
    s.alive = true;
    c->m_slot = index;
    c->m_generation = s.generation;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent, bool active) {
    auto* o = new GameObject(std::move(name));
    RegisterObject(o);
    o->m_activeSelf = active;
    // A parent already marked for destruction is ignored and the new object becomes a root; as a
    // child it would be freed with that parent at the next flush. A child takes over its parent's
    // persistence, since unloading decides by root.
    if (parent && !parent->IsDestroyed()) {
        o->m_parent = parent;
        parent->m_children.push_back(o);
        o->m_activeInHierarchy = active && parent->m_activeInHierarchy;
        o->m_persistent = parent->m_persistent;
    } else {
        o->m_activeInHierarchy = active;
        m_roots.push_back(o);
    }
    return o;
}

// Registers a component and, on an active object, wakes and enables it at once. On an inactive
// object both are left to CallAwakeEnable at activation.
void Engine::OnComponentAdded(Component* c) {
    CallbackGuard guard(*this);
    RegisterComponent(c);
    // Outside a frame there is no walk to protect: the component enters at once.
    c->m_entered = !m_inFrame;
    // During a frame the component waits here until the flush, so its Start and first Update come
    // in the next frame. The generation tells whether the slot still holds the same component by
    // then.
    if (!c->m_entered)
        m_entering.push_back({c, c->m_slot, c->m_generation});
    GameObject* o = c->m_object;
    if (o->m_activeInHierarchy) {
        c->m_awoken = true;
        c->Awake();
        // Awake may have switched the component or its object off, destroyed it, or already
        // brought about its OnEnable, so each condition is read after it.
        if (c->m_enabled && o->m_activeInHierarchy && !c->m_destroyRequested && !c->m_enabledCalled) {
            c->m_enabledCalled = true;
            RefreshWalks(c);
            c->OnEnable();
        }
    }
}

void Engine::CallAwakeEnable(GameObject* root) {
    // Awake every component of an object before enabling any of them, object by object.
    root->Walk([this](GameObject* o) {
        if (!o->m_activeInHierarchy || o->m_destroyRequested)
            return true;
        // Indexed, because a callback may add components and move the list. A component added that
        // way on an active object is woken by OnComponentAdded, and the flags keep it from being
        // woken twice.
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (!c->m_awoken && !c->m_destroyRequested) {
                c->m_awoken = true;
                c->Awake();
            }
        }
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (c->m_enabled && !c->m_enabledCalled && !c->m_destroyRequested && o->m_activeInHierarchy) {
                c->m_enabledCalled = true;
                RefreshWalks(c);
                c->OnEnable();
            }
        }
        return true;
    });
}

void Engine::DisableSubtree(GameObject* root) {
    root->Walk([this](GameObject* o) {
        for (size_t i = 0; i < o->m_components.size(); ++i)
            Deactivate(o->m_components[i].get());
        return true;
    });
}

// Ends the component's activity because its object is switched off or it is being destroyed.
// OnDisable runs only if OnEnable did, but routines and delayed calls go in either case.
// SetEnabled(false) does not come through here, so switching off just the component leaves its
// routines running.
void Engine::Deactivate(Component* c) {
    if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        RefreshWalks(c);
        c->OnDisable();
    }
    if (c->m_firstRoutine != kNoRoutine)
        StopRoutinesOf(c);
    if (c->m_delayedCount)
        CancelDelayedCallsOf(c);
}

// The caller has already updated m_activeInHierarchy; wasActive is the value before. When both
// agree, an ancestor decides the state and no callbacks are due.
void Engine::ActivateChanged(GameObject* object, bool wasActive) {
    bool now = object->m_activeInHierarchy;
    if (now == wasActive)
        return;
    CallbackGuard guard(*this);
    if (now)
        CallAwakeEnable(object);
    else
        DisableSubtree(object);
}

GameObject* Engine::Instantiate(GameObject* source, GameObject* parent) {
    if (!LW_CHECK(source != nullptr))
        return nullptr;
    return Templates::Copy(*source, parent);
}

// Marks the whole subtree now and leaves the callbacks and the freeing to a flush. A second
// request for the same object does nothing.
void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->m_destroyRequested)
        return;
    if (delay > 0) {
        // A delayed destroy belongs to nobody: it fires even if the object is switched off.
        ObjectHandle h(object);
        uint32_t id = m_nextDelayedId++;
        m_delayed.push_back({id, nullptr,
                             [this, h] {
                                 if (GameObject* o = h.Get())
                                     Destroy(o);
                             },
                             time + delay, 0, false});
        return;
    }
    object->Walk([this](GameObject* o) {
        o->m_destroyRequested = true;
        m_objects[o->m_slot].alive = false;
        for (auto& c : o->m_components) {
            c->m_destroyRequested = true;
            m_components[c->m_slot].alive = false;
            // alive is cleared before this, so the component leaves the walks at once and gets no
            // further Update in the same frame.
            RefreshWalks(c.get());
        }
        return true;
    });
    // Only the top of the subtree is queued; DestroyNow takes its descendants along.
    m_pendingDestroy.push_back({object, object->m_slot, object->m_generation});
    // Outside a frame, a flush and any guarded callback the destruction is applied immediately,
    // and the pointer is dead when this returns. Otherwise code further up the stack may still be
    // using the object, so it waits.
    if (!m_inFrame && !m_flushing && m_guardDepth == 0)
        Flush();
}

void Engine::Destroy(Component* c) {
    if (!c || c->m_destroyRequested)
        return;
    c->m_destroyRequested = true;
    m_components[c->m_slot].alive = false;
    RefreshWalks(c);
    if (c->m_object)
        ++c->m_object->m_componentsVersion;
    m_pendingComponentDestroy.push_back({c, c->m_slot, c->m_generation});
    if (!m_inFrame && !m_flushing && m_guardDepth == 0)
        Flush();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    if (object->m_parent) {
        LW_LOG_WARN("DontDestroyOnLoad works on root objects only; the object's root is kept");
        object = object->root();
    }
    object->Walk([](GameObject* o) {
        o->m_persistent = true;
        return true;
    });
}

// Destroys one subtree in stages: all of it becomes inactive, every component is deactivated, then
// OnDestroy runs for those that were woken, and only then are links and memory released. Callbacks
// can therefore still reach the other objects of the subtree. Flush is its caller and does not
// nest, which lets the scratch list be shared.
void Engine::DestroyNow(GameObject* object) {
    // Children first in their lists, so parents see them leave.
    if (object->m_activeInHierarchy) {
        object->m_activeInHierarchy = false;
        object->Walk([](GameObject* o) {
            o->m_activeInHierarchy = false;
            return true;
        });
    }
    object->Walk([this](GameObject* o) {
        for (auto& c : o->m_components)
            Deactivate(c.get());
        return true;
    });
    object->Walk([](GameObject* o) {
        for (auto& c : o->m_components)
            if (c->m_awoken)
                c->OnDestroy();
        return true;
    });
    if (object->m_parent) {
        auto& sib = object->m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
        object->m_parent = nullptr;
    } else {
        m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), object), m_roots.end());
    }
    // Release slots bottom-up.
    std::vector<GameObject*>& all = m_scratchObjects;
    all.clear();
    // Collected before anything is released, since the release clears the child lists that the
    // walk follows.
    object->Walk([&all](GameObject* o) {
        all.push_back(o);
        return true;
    });
    // In reverse of the walk, so that an object goes after those listed below it.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->m_components) {
            ComponentSlot& cs = m_components[c->m_slot];
            cs.component = nullptr;
            cs.alive = false;
            // Makes queued entries that still name this slot fail their generation check.
            ++cs.generation;
            m_freeComponents.push_back(c->m_slot);
        }
        o->m_children.clear();
        // Copied out because the reset below deletes the object.
        uint32_t slot = o->m_slot;
        ObjectSlot& s = m_objects[slot];
        s.alive = false;
        ++s.generation;
        s.object.reset();
        m_freeObjects.push_back(slot);
        --m_liveObjects;
    }
}

// Applies what was put off: component and object destruction, the release of ended routines, the
// removal of cancelled calls, and the entry of new components. A nested call returns at once; the
// loop of the outer one picks up requests made by callbacks.
void Engine::Flush() {
    if (m_flushing)
        return;
    m_flushing = true;
    // Destruction may request more destruction (OnDestroy of one destroys another); loop until settled.
    while (m_pendingHead < m_pendingDestroy.size() || !m_pendingComponentDestroy.empty()) {
        while (!m_pendingComponentDestroy.empty()) {
            Pending p = m_pendingComponentDestroy.back();
            // Taken off the list before the callbacks run, since they may add to it.
            m_pendingComponentDestroy.pop_back();
            if (m_components[p.slot].component != p.ptr || m_components[p.slot].generation != p.generation)
                continue; // went with its object
            Component* c = static_cast<Component*>(p.ptr);
            GameObject* o = c->m_object;
            if (o->m_destroyRequested)
                continue; // the object's own destruction takes it
            Deactivate(c);
            if (c->m_awoken)
                c->OnDestroy();
            ComponentSlot& cs = m_components[c->m_slot];
            cs.component = nullptr;
            ++cs.generation;
            m_freeComponents.push_back(c->m_slot);
            auto& list = o->m_components;
            // This erase deletes the component, so c is only compared as an address.
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
            ++o->m_componentsVersion;
        }
        if (m_pendingHead < m_pendingDestroy.size()) {
            // Objects are taken in the order requested. The head index moves on and the list is
            // cleared only at the end, so entries added by callbacks are reached by the same loop;
            // the entry is copied because the list may grow meanwhile.
            Pending p = m_pendingDestroy[m_pendingHead++];
            // An ancestor destroyed first has already taken this one.
            const ObjectSlot& s = m_objects[p.slot];
            if (s.object.get() == p.ptr && s.generation == p.generation)
                DestroyNow(static_cast<GameObject*>(p.ptr));
        }
    }
    m_pendingDestroy.clear();
    m_pendingHead = 0;
    // Finished routines and stopped ones release their frames here.
    if (m_routinesDirty) {
        m_routinesDirty = false;
        for (uint32_t i = 0; i < m_routines.size(); ++i) {
            RoutineSlot& r = m_routines[i];
            if (r.used && (r.stopped || !r.root || r.root.done())) {
                // A routine that is done but not yet marked is first unlinked from its owner's
                // list, because its slot is about to be reused.
                if (!r.stopped)
                    EndRoutine(i);
                if (r.root)
                    r.root.destroy();
                r.root = {};
                r.used = false;
                r.owner = nullptr;
                // Handles to the ended routine no longer match the slot.
                ++r.generation;
                m_freeRoutines.push_back(i);
            }
        }
    }
    // Erasing keeps the rest in order, which the binary search in CancelDelayedCall relies on.
    std::erase_if(m_delayed, [](const DelayedCall& d) { return d.cancelled; });
    // New objects and components join the update walk.
    for (const Pending& p : m_entering) {
        const ComponentSlot& s = m_components[p.slot];
        // A component made and destroyed in the same frame fails this test, and so does one whose
        // slot has been taken over by another.
        if (s.alive && s.component == p.ptr && s.generation == p.generation && !s.component->m_entered) {
            s.component->m_entered = true;
            RefreshWalks(s.component);
        }
    }
    m_entering.clear();
    m_flushing = false;
}

void Engine::UnloadSceneObjects() {
    std::vector<GameObject*> roots;
    GetRootObjects(roots);
    for (GameObject* o : roots)
        if (!o->m_persistent)
            Destroy(o);
    bool wasInFrame = m_inFrame;
    // Components added by callbacks during this flush enter the walks at once, since
    // OnComponentAdded reads this flag.
    m_inFrame = false;
    Flush();
    m_inFrame = wasInFrame;
}

void Engine::GetRootObjects(std::vector<GameObject*>& out) const {
    // Appends to out without clearing it.
    for (GameObject* o : m_roots)
        if (!o->m_destroyRequested)
            out.push_back(o);
}

// "/Town/Gate" looks for a root "Town" and then for "Gate" below it. Roots may share a name: if
// the rest of the path is not found under one, the search goes on to the next.
GameObject* Engine::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* o : m_roots) {
        if (o->m_destroyRequested || o->name != head)
            continue;
        if (slash == std::string_view::npos)
            return o;
        if (GameObject* found = o->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// With several objects of the same name the lowest slot wins, which need not be the oldest object
// because slots are reused. Inactive objects are found too.
GameObject* Engine::FindByName(std::string_view name) const {
    for (const ObjectSlot& s : m_objects)
        if (s.alive && s.object->name == name)
            return s.object.get();
    return nullptr;
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Indexed, so a hook added by another hook is reached in the same pass if its phase matches.
    for (size_t i = 0; i < m_hooks.size(); ++i)
        if (m_hooks[i].phase == phase && m_hooks[i].fn)
            m_hooks[i].fn();
}

// Puts the routine in a slot, links it to its owner and runs its first step before returning. The
// handle is empty if the routine was refused or finished within that step.
RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid() || routine.Done())
        return {};
    if (!owner || owner->m_destroyRequested || !owner->m_object->m_activeInHierarchy) {
        LW_LOG_WARN("a routine was started on an inactive or destroyed object and does not run");
        return {};
    }
    uint32_t index = TakeSlot(m_routines, m_freeRoutines);
    RoutineSlot& slot = m_routines[index];
    // From here the slot owns the coroutine frame, and Flush destroys it.
    slot.root = routine.Release();
    slot.owner = owner;
    slot.used = true;
    slot.stopped = false;
    // The owner's routines form a doubly linked list of slot indices, and the new one becomes its
    // head. StopRoutinesOf can thus find them without scanning the table.
    slot.prevOfOwner = kNoRoutine;
    slot.nextOfOwner = owner->m_firstRoutine;
    if (owner->m_firstRoutine != kNoRoutine)
        m_routines[owner->m_firstRoutine].prevOfOwner = index;
    owner->m_firstRoutine = index;
    RoutineHandle h{index, slot.generation};
    // The first step runs now. The slot may move if the step starts more
    // routines, so it is looked up again afterwards. A step that ends its
    // own routine (by switching its object off outside a frame) must not
    // free the frame it is still running in: destruction waits for the next
    // flush point, which the step itself does not bring forward.
    Routine::Handle root = slot.root;
    ++m_guardDepth;
    root.resume();
    --m_guardDepth;
    RoutineSlot& after = m_routines[index];
    if (after.used && after.generation == h.generation)
        NoteWait(after);
    if (after.used && after.generation == h.generation && root.done() && !after.stopped) {
        EndRoutine(index);
        return {};
    }
    return h;
}

// Marks the routine as stopped and unlinks it in constant time: in a list 7, 4, 2, ending 4 joins
// 7 and 2. The frame is kept until the flush, because this may be called from the step that is
// running in it.
void Engine::EndRoutine(uint32_t index) {
    RoutineSlot& r = m_routines[index];
    if (r.stopped)
        return;
    r.stopped = true;
    m_routinesDirty = true;
    if (r.prevOfOwner != kNoRoutine)
        m_routines[r.prevOfOwner].nextOfOwner = r.nextOfOwner;
    else if (r.owner && r.owner->m_firstRoutine == index)
        r.owner->m_firstRoutine = r.nextOfOwner;
    if (r.nextOfOwner != kNoRoutine)
        m_routines[r.nextOfOwner].prevOfOwner = r.prevOfOwner;
    r.prevOfOwner = r.nextOfOwner = kNoRoutine;
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h || h.index >= m_routines.size())
        return;
    RoutineSlot& r = m_routines[h.index];
    if (!r.used || r.generation != h.generation || r.stopped)
        return;
    EndRoutine(h.index);
}

void Engine::StopRoutinesOf(Component* owner) {
    // Each pass moves the head on to the next routine, so the loop ends when the list is empty.
    while (owner->m_firstRoutine != kNoRoutine)
        EndRoutine(owner->m_firstRoutine);
}

bool Engine::RoutineRunning(RoutineHandle h) const {
    if (!h || h.index >= m_routines.size())
        return false;
    const RoutineSlot& r = m_routines[h.index];
    return r.used && r.generation == h.generation && !r.stopped && r.root && !r.root.done();
}

// Copies the innermost routine and its wait into the slot, so that RunRoutines can pass over a
// waiting routine without touching its coroutine frame. It has to run after every step, or the
// slot would describe an old wait.
void Engine::NoteWait(RoutineSlot& slot) {
    // The routine waiting is the innermost awaited child.
    Routine::Handle leaf = slot.root;
    while (leaf && !leaf.done() && leaf.promise().child)
        leaf = leaf.promise().child;
    slot.leaf = leaf;
    slot.wait = leaf && !leaf.done() ? leaf.promise().wait : WaitState{};
    if (slot.wait.kind == WaitKind::EndOfFrame)
        m_endOfFrameWaits = true;
}

// Each kind of wait belongs to one of the two passes of a frame. Those that compare frames last at
// least until the next one: a timed wait begun in frame 7 is not over before frame 8, even if its
// time has already passed. Child is never over by itself, because the innermost routine is the one
// that waits.
bool Engine::WaitOver(const WaitState& w, bool endOfFrame, uint64_t frame, double time, double realtime) {
    switch (w.kind) {
    case WaitKind::None:
        return !endOfFrame;
    case WaitKind::NextFrame:
        return !endOfFrame && frame > w.frameSuspended;
    case WaitKind::EndOfFrame:
        return endOfFrame;
    case WaitKind::ScaledTime:
        return !endOfFrame && frame > w.frameSuspended && time >= w.until;
    case WaitKind::RealTime:
        return !endOfFrame && frame > w.frameSuspended && realtime >= w.until;
    case WaitKind::Predicate:
        return !endOfFrame && frame > w.frameSuspended && w.pred && w.pred(w.ctx);
    case WaitKind::Child:
        return false;
    }
    return false;
}

bool Engine::ResumeRoutine(RoutineSlot& slot, bool endOfFrame) {
    if (!WaitOver(slot.wait, endOfFrame, frameCount, time, realtime))
        return false;
    Routine::Handle leaf = slot.leaf;
    // Cleared before the step, so that a step that sets no new wait is not judged by the old one.
    // The handle was copied because the step may move the slot.
    leaf.promise().wait = {};
    leaf.resume();
    return true;
}

// Advances every routine whose wait is over by one step, in slot order. The normal pass and the
// end-of-frame pass share this loop.
void Engine::RunRoutines(bool endOfFrame) {
    // Only a wait for the end of the frame is over in the end-of-frame pass.
    if (endOfFrame) {
        if (!m_endOfFrameWaits)
            return;
        // Set again by NoteWait, or below for an inactive owner, while any routine still waits for
        // the end of a frame.
        m_endOfFrameWaits = false;
    }
    // Routines that a step starts in appended slots are not reached in this pass; they have
    // already run their first step.
    size_t count = m_routines.size();
    // As in the update walk, the memory of a routine a few slots on that
    // waits for the next frame (most of a battle's: walkers stepping) is
    // asked for while the ones before it run. Only the wait's kind is read
    // for it, so that slots waiting for their time cost no more than before.
    constexpr size_t kEngineRoutinesAhead = 4;
    for (size_t i = 0; i < count; ++i) {
        if (!endOfFrame && i + kEngineRoutinesAhead < count) {
            const RoutineSlot& next = m_routines[i + kEngineRoutinesAhead];
            if (next.wait.kind == WaitKind::NextFrame && next.used && !next.stopped) {
                __builtin_prefetch(next.owner);
                __builtin_prefetch(next.leaf.address());
            }
        }
        RoutineSlot& r = m_routines[i];
        if (!r.used || r.stopped || !r.root)
            continue;
        // A wait that is not over is passed over on the slot's copy; a
        // predicate is asked only for a routine whose owner is active.
        if (r.wait.kind != WaitKind::Predicate && !WaitOver(r.wait, endOfFrame, frameCount, time, realtime))
            continue;
        if (r.root.done())
            continue;
        Component* owner = r.owner;
        if (!owner || owner->m_destroyRequested || !owner->m_object->m_activeInHierarchy) {
            if (r.wait.kind == WaitKind::EndOfFrame)
                m_endOfFrameWaits = true; // still waiting
            continue;
        }
        // Read before the step, which may move the table; afterwards the generation shows whether
        // the slot still holds this routine.
        uint32_t gen = r.generation;
        Routine::Handle root = r.root;
        if (!ResumeRoutine(r, endOfFrame))
            continue;
        // `r` may have moved if the step started routines.
        RoutineSlot& after = m_routines[i];
        if (after.used && after.generation == gen) {
            NoteWait(after);
            if (root.done() && !after.stopped)
                EndRoutine(uint32_t(i));
        }
    }
}

// At time 10, a delay of 0.5 with a repeat of 2 comes due at 10.5, 12.5 and so on. A negative
// delay counts as 0. The owner's count lets Deactivate skip the list when nothing is pending.
uint32_t Engine::AddDelayedCall(Component* owner, std::function<void()> fn, float delay, float repeat) {
    uint32_t id = m_nextDelayedId++;
    m_delayed.push_back({id, owner, std::move(fn), time + std::max(0.0f, delay), repeat, false});
    if (owner)
        ++owner->m_delayedCount;
    return id;
}

// Only marks the entry; Flush removes it, so RunDelayedCalls can keep using indices. The early
// return makes sure the owner's count goes down once per call.
void Engine::MarkDelayedCancelled(DelayedCall& d) {
    if (d.cancelled)
        return;
    d.cancelled = true;
    if (d.owner && d.owner->m_delayedCount)
        --d.owner->m_delayedCount;
}

void Engine::CancelDelayedCall(uint32_t id) {
    // Ids are handed out in increasing order and the list keeps that order.
    auto it = std::lower_bound(m_delayed.begin(), m_delayed.end(), id,
                               [](const DelayedCall& d, uint32_t v) { return d.id < v; });
    if (it != m_delayed.end() && it->id == id)
        MarkDelayedCancelled(*it);
}

void Engine::CancelDelayedCallsOf(Component* owner) {
    for (DelayedCall& d : m_delayed) {
        // Stops as soon as the owner has nothing left, without reading the rest of the list.
        if (!owner->m_delayedCount)
            break;
        if (d.owner == owner)
            MarkDelayedCancelled(d);
    }
}

void Engine::RunDelayedCalls() {
    // Calls added while these run wait for the next frame, even with a delay of 0.
    size_t count = m_delayed.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_delayed[i].cancelled || time < m_delayed[i].due)
            continue;
        Component* owner = m_delayed[i].owner;
        // A call whose component is switched off stays in the list and fires once the component is
        // on again, if it is overdue by then.
        if (owner && (owner->m_destroyRequested || !owner->isActiveAndEnabled()))
            continue;
        // The call may append delayed calls (indices stay valid until the
        // flush), so the function is moved out for the call and back after.
        std::function<void()> fn = std::move(m_delayed[i].fn);
        bool repeating = m_delayed[i].repeat > 0;
        if (repeating)
            m_delayed[i].due += m_delayed[i].repeat;
        else
            MarkDelayedCancelled(m_delayed[i]);
        if (fn)
            fn();
        // A call that cancelled itself while running does not get its function back.
        if (repeating && !m_delayed[i].cancelled)
            m_delayed[i].fn = std::move(fn);
    }
}

void Engine::RunStarts() {
    m_toStart.ForEach(m_components.size(), [this](uint32_t slot) {
        Component* c = m_components[slot].component;
        if (!c->m_object->m_activeInHierarchy)
            return;
        // Marked before Start runs, which moves the component from the start walk to the update
        // walks, so its first Update follows in the same frame.
        c->m_started = true;
        RefreshWalks(c);
        c->Start();
    });
}

void Engine::RunUpdates(bool late) {
    // Components made during the walk are not entered yet, so the slots
    // they take are not set.
    if (late)
        WalkComponents(m_toLateUpdate, [](Component* c) { c->LateUpdate(); });
    else
        WalkComponents(m_toUpdate, [](Component* c) { c->Update(); });
}

// Runs one frame. Callbacks see clocks that are already advanced, and objects destroyed during the
// frame keep their memory until the flush after it.
void Engine::Tick(float unscaledDelta) {
    if (m_inFrame) {
        LW_LOG_ERROR("Tick called from inside a frame");
        return;
    }
    m_inFrame = true;
    ++frameCount;
    // A negative step counts as 0. With a step of 0.02 and a time scale of 0.5, time advances by
    // 0.01 and realtime by 0.02.
    unscaledDeltaTime = std::max(0.0f, unscaledDelta);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    realtime += unscaledDeltaTime;

    MainThread::Drain();
    SceneManager::Advance();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Physics);
    RunStarts();
    RunUpdates(false);
    RunRoutines(false);
    RunDelayedCalls();
    RunUpdates(true);
    RunHooks(FramePhase::Render);
    RunRoutines(true);

    // Cleared before the flush, so a component added by one of its callbacks enters the walks at
    // once.
    m_inFrame = false;
    Flush();
    // A second flush settles what applying the scene change has queued.
    if (SceneManager::ApplyPending())
        Flush();
}

GameObject* CreateObject(std::string name, GameObject* parent, bool active) {
    Engine* e = Engine::Current();
    // Without a current engine the check fails and the caller gets null.
    return LW_CHECK(e != nullptr) ? e->CreateObject(std::move(name), parent, active) : nullptr;
}
GameObject* Instantiate(GameObject* source, GameObject* parent) {
    Engine* e = Engine::Current();
    return LW_CHECK(e != nullptr) ? e->Instantiate(source, parent) : nullptr;
}
GameObject* Instantiate(GameObject* source, Vector3 position, GameObject* parent) {
    GameObject* o = Instantiate(source, parent);
    if (o)
        o->transform().SetPosition(position);
    return o;
}
void Destroy(GameObject* object, float delay) {
    if (Engine* e = Engine::Current())
        e->Destroy(object, delay);
}
void Destroy(Component* component) {
    if (Engine* e = Engine::Current())
        e->Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (Engine* e = Engine::Current())
        e->DontDestroyOnLoad(object);
}

// Time reads the current engine.
float Time::deltaTime() {
    return g_current ? g_current->deltaTime : 0.f;
}
float Time::unscaledDeltaTime() {
    return g_current ? g_current->unscaledDeltaTime : 0.f;
}
double Time::time() {
    return g_current ? g_current->time : 0.0;
}
double Time::realtime() {
    return g_current ? g_current->realtime : 0.0;
}
uint64_t Time::frameCount() {
    return g_current ? g_current->frameCount : 0;
}
float Time::timeScale() {
    // With no engine the clocks read 0, but the scale reads 1.
    return g_current ? g_current->timeScale : 1.f;
}
void Time::SetTimeScale(float scale) {
    // A NaN fails this comparison too, so it becomes 0 like a negative scale and never reaches the
    // clocks.
    if (!LW_CHECK(scale >= 0))
        scale = 0;
    if (g_current)
        g_current->timeScale = scale;
}
int Time::targetFrameRate() {
    return g_current ? g_current->targetFrameRate : 60;
}
void Time::SetTargetFrameRate(int fps) {
    if (g_current)
        g_current->targetFrameRate = fps;
}

} // namespace lw
