#pragma once
// The record of one hit: the damage before the receiver's own multipliers,
// the kind of hit, and a callback the receiver calls once the hit has been
// applied.
//
// Contract
// - A Damager is a plain value. A receiver reads the record it is handed and
//   never changes it; a receiver that scales a hit (armour, reductions, a
//   strong stance) scales its own copy, so every victim of one splash or
//   chain takes damage as if it were hit alone, with the same action and
//   callback.
// - Building, copying and calling a Damager allocates nothing: the callback
//   is a member function of a component bound through a handle (or a plain
//   function), not a std::function.
// - The callback is skipped when its component no longer exists.

#include "battle/core/DamageAction.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lw {

class GameObject;

class Damager {
public:
    // Called by a receiver with its own object once a hit has been applied.
    class Callback {
    public:
        Callback() = default;
        // Binds a member `void C::Method(GameObject* victim)` of a live component.
        template <auto Method, class C> static Callback Bind(C* owner) {
            Callback cb;
            cb.m_owner = Handle<Component>(static_cast<Component*>(owner));
            cb.m_member = [](Component* o, GameObject* victim) { (static_cast<C*>(o)->*Method)(victim); };
            return cb;
        }
        // A plain function (tests, static handlers).
        static Callback Function(void (*fn)(GameObject* victim)) {
            Callback cb;
            cb.m_function = fn;
            return cb;
        }
        // True when there is something to call.
        explicit operator bool() const { return m_function || (m_member && m_owner.Get()); }
        void operator()(GameObject* victim) const {
            if (m_function)
                m_function(victim);
            else if (m_member)
                if (Component* o = m_owner.Get())
                    m_member(o, victim);
        }

    private:
        Handle<Component> m_owner;
        void (*m_member)(Component*, GameObject*) = nullptr;
        void (*m_function)(GameObject*) = nullptr;
    };

    Damager() = default;
    explicit Damager(float damage_, DamageAction action_ = DamageAction::none) : damage(damage_), action(action_) {}
    Damager(float damage_, DamageAction action_, Callback onDamaged_)
        : damage(damage_), action(action_), onDamaged(onDamaged_) {}

    float damage = 0;
    DamageAction action = DamageAction::none;
    Callback onDamaged;
};

} // namespace lw
