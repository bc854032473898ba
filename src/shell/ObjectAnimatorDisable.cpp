/*
 * Awake registers one listener on the object's animator and OnDestroy removes it; in between, a
 * matching clip event leads to OnEnd, which deactivates the target.
 */
#include "shell/ObjectAnimatorDisable.h"

#include "platform/GameObject.h"

namespace lw {

void ObjectAnimatorDisable::Awake() {
    Animator* a = gameObject()->GetComponent<Animator>();
    m_animator = Handle<Animator>(a);
    if (!a)
        return;
    // The listener holds a handle rather than a raw this, so an event that outlives the component
    // finds null.
    Handle<ObjectAnimatorDisable> self(this);
    AnimatorListener l;
    l.event = [self](const AnimatorClip&, const AnimatorEvent& e) {
        if (ObjectAnimatorDisable* c = self.Get(); c && e.function == kEventFunction)
            c->OnEnd();
    };
    m_listener = a->AddListener(std::move(l));
}

void ObjectAnimatorDisable::OnDestroy() {
    if (Animator* a = m_animator.Get(); a && m_listener)
        a->RemoveListener(m_listener);
    m_listener = 0;
}

void ObjectAnimatorDisable::OnEnd() {
    // Unset means this object; a target that is gone is left alone.
    GameObject* t = target.generation() == 0 ? gameObject() : target.Get();
    if (t)
        t->SetActive(false);
}

} // namespace lw
