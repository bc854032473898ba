#pragma once
// The static Instance of a singleton component, written once.
//
// A singleton keeps its own accessor (`static T* Instance()`) and forwards it
// to SceneInstance<T>::Get(); the registration is a Handle<T>, so it follows
// the handle's rules (see Handle.h).
//
// Two kinds, one way each:
//
// Scene singletons live and die with their scene.
//   Awake      Set(this): this component is the instance from now on. The
//              newest woken one wins, so a scene's own replaces any earlier.
//   OnDestroy  Clear(this): forgets the registration only while this
//              component is still the registered one; a newer one stays.
//
// Persistent managers are made once at load and live across scene loads.
//   CreateInstance  Create(name): makes the manager on a new root object
//              named `name`, unless one is already registered and alive.
//   Awake      Claim(this): the first to wake becomes the instance and its
//              object is kept across scene loads (DontDestroyOnLoad). A later
//              one destroys its own object and gets false; a manager that
//              sets anything up in Awake returns first (if (!Claim(this))
//              return;), so a duplicate registers nothing.
//   OnDestroy  Clear(this), as above; it returns whether this component was
//              the registered one, for teardown that only the instance does.
//
// What a caller may assume: Get() is the registered component while it
// lives, else null. It reads null from the moment that component or its
// object is destroyed (before its OnDestroy runs), and in every later engine:
// a registration left from an earlier scene build or an earlier test never
// names an object that reuses its slot. Get() is one handle read (no
// allocation), valid on the frame loop's thread only, as every handle read.

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace lw {

template <class T> class SceneInstance {
public:
    static T* Get() { return s_instance.Get(); }

    static void Set(T* self) { s_instance = Handle<T>(self); }

    static bool Claim(T* self) {
        if (T* other = Get(); other && other != self) {
            Destroy(self->gameObject());
            return false;
        }
        Set(self);
        DontDestroyOnLoad(self->gameObject());
        return true;
    }

    static void Create(const char* objectName) {
        if (!Get())
            CreateObject(objectName)->template AddComponent<T>();
    }

    static bool Clear(T* self) {
        if (!(s_instance == Handle<T>(self)))
            return false;
        s_instance.Reset();
        return true;
    }

private:
    static inline Handle<T> s_instance;
};

} // namespace lw
