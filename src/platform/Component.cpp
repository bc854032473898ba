/*
 * Keeps a component's enabled and awoken flags in step with its callbacks, and hands routines and
 * delayed calls to the current engine, whose tables hold them. SetEnabled refreshes the engine's
 * walks before it calls OnEnable or OnDisable, so the walks follow the new state. With no current
 * engine, stopping and cancelling do nothing.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

Transform& Component::transform() const {
    return m_object->transform();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyRequested && m_object && m_object->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || m_destroyRequested)
        return;
    m_enabled = enabled;
    // On an inactive object only the flag changes; the engine reads it when the object is
    // activated.
    if (!m_object || !m_object->activeInHierarchy())
        return;
    Engine* e = Engine::Current();
    if (!e)
        return;
    Engine::CallbackGuard guard(*e);
    if (enabled) {
        if (!m_awoken) {
            m_awoken = true;
            Awake();
        }
        if (!m_enabledCalled) {
            // Set first, because RefreshWalks reads this flag, and an OnEnable that switches its
            // own component off must find it set to get the matching OnDisable.
            m_enabledCalled = true;
            e->RefreshWalks(this);
            OnEnable();
        }
    } else if (m_enabledCalled) {
        m_enabledCalled = false;
        e->RefreshWalks(this);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine* e = Engine::Current();
    if (!LW_CHECK(e != nullptr))
        return {};
    return e->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Engine* e = Engine::Current())
        e->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::Current())
        e->StopRoutinesOf(this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    Engine* e = Engine::Current();
    return e && e->RoutineRunning(handle);
}

uint32_t Component::Invoke(std::function<void()> fn, float delay, float repeat) {
    Engine* e = Engine::Current();
    if (!LW_CHECK(e != nullptr) || !isActiveAndEnabled())
        return 0;
    return e->AddDelayedCall(this, std::move(fn), delay, repeat);
}

void Component::CancelInvoke(uint32_t id) {
    if (Engine* e = Engine::Current())
        e->CancelDelayedCall(id);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current())
        e->CancelDelayedCallsOf(this);
}

} // namespace lw
