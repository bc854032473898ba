#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle contract (each callback runs on the frame loop):
//   Awake      once per component, when its object is first active in the
//              hierarchy: at creation or copy for an active object, at the
//              first activation for one created inactive. Runs before any
//              OnEnable of the same object.
//   OnEnable   each time the component becomes active and enabled (after
//              Awake the first time).
//   Start      once per component lifetime, before its first Update, in the
//              start phase of the first frame after the object entered the
//              scene. A pooled object that is switched off and on again does
//              not start again.
//   Update     every frame while active and enabled.
//   LateUpdate every frame after all updates and routines.
//   OnDisable  when the component stops being active and enabled, including
//              when an ancestor is deactivated and when it is destroyed.
//   OnDestroy  once, when the destruction is applied at the end of the frame
//              (only for components that were woken).
//
// Frame order (Engine::Tick): clocks → main-thread queue → pointer input →
// triggers → Start → Update → routines and delayed calls → LateUpdate →
// render → end-of-frame routines → flush. The flush is the one point where
// destroyed objects and components leave the tables and new ones enter the
// update walk; a pending scene change is applied there too.
//
// Each walk (Start, Update, LateUpdate) visits only the components due there
// and visits them in slot order: creation order, except that a slot freed by
// a destroyed component is taken by the next one made. A component switched
// on or off during a walk is visited or skipped by its state when the walk
// reaches its slot.
//
// Destroy takes effect for handles at once (they read null); a component of
// a destroyed object gets no further Update, routine step or trigger call.
// Creating objects during a callback is safe: they are woken at once and
// first updated in the next frame.

#include "platform/ComponentClass.h"
#include "platform/Handle.h"
#include "platform/ObjectArena.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace lw {

class GameObject;
class Transform;
class Collider2D;
class Engine;

class Component {
public:
    // Components live in the engine's arena (see ObjectArena.h).
    LW_ARENA_ALLOCATED
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return m_object; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from Destroy (of the component or its object) on.
    bool IsDestroyed() const { return m_destroyRequested; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts between this object's colliders and others; see Physics2D.h.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Starts a routine owned by this component; its first step runs now. A
    // routine started on an inactive object does not run and the handle is
    // empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    // Calls fn after `delay` seconds of scaled time (and every `repeat` seconds
    // after that when repeat > 0). Cancelled by CancelInvoke and when the
    // object is disabled or destroyed.
    uint32_t Invoke(std::function<void()> fn, float delay, float repeat = 0);
    void CancelInvoke(uint32_t id);
    void CancelInvoke();

    Handle<Component> handle() { return Handle<Component>(this); }

private:
    friend class Engine;
    friend class GameObject;

    GameObject* m_object = nullptr;
    ComponentClass* m_class = nullptr; // set when added to an object
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_entered = false;
    bool m_enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_destroyRequested = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
    uint32_t m_firstRoutine = 0xFFFFFFFFu; // the head of its running routines (see Engine)
    uint32_t m_delayedCount = 0;           // its delayed calls not yet fired or cancelled

public:
    // The record of its concrete class (null until added to an object).
    ComponentClass* componentClass() const { return m_class; }
    uint32_t slotIndex() const { return m_slot; }
    uint32_t slotGeneration() const { return m_generation; }
};

} // namespace lw
