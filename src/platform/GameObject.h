#pragma once
// A scene object: name, tag, layer, active flag, transform, ordered children
// and an ordered list of components.
//
// Objects are created and owned by the Engine (Engine::CreateObject,
// Instantiate, Templates); hold a Handle to keep one across calls. Children
// are listed in sibling order. Component lookups search in component order,
// then (for the InChildren forms) depth-first in sibling order, including
// the object itself first.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ObjectArena.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lw {

class Engine;

class GameObject {
    // What the frame reads most, from the transform up the chain and the
    // activity checks, comes first so that it shares the object's first
    // cache lines.
    GameObject* m_parent = nullptr;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    bool m_persistent = false;
    bool m_entered = false;
    Transform m_transform{this};

public:
    // Objects and their lists of components and children live in the
    // engine's arena (see ObjectArena.h), so that a copy made in a steady
    // frame asks nothing of the heap.
    LW_ARENA_ALLOCATED
    using ComponentList = std::vector<std::unique_ptr<Component>, ArenaAllocator<std::unique_ptr<Component>>>;
    using ChildList = std::vector<GameObject*, ArenaAllocator<GameObject*>>;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    int layer() const { return m_layer; }
    void SetLayer(int layer);
    uint32_t layerMask() const { return 1u << m_layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Activating wakes and enables components at once; deactivating disables
    // them (and every descendant's) at once and ends their routines.
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyRequested; }
    bool persistent() const { return m_persistent; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    GameObject* parent() const { return m_parent; }
    // Re-parents; worldPositionStays keeps the world position (default true).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const ChildList& children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    // Makes room for `extra` more children than the object has, so that
    // parenting that many later allocates nothing (pooled units that carry
    // effects under them in a battle's steady state).
    void ReserveChildren(int extra) { m_children.reserve(m_children.size() + size_t(extra > 0 ? extra : 0)); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* root();

    // Finds a child by name, or a descendant by a path of names joined by '/'.
    GameObject* Find(std::string_view path) const;
    // The path from the root, names joined by '/'.
    std::string Path() const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Visits this object and its subtree depth-first in sibling order; the
    // visitor returns false to stop.
    template <class F> bool Walk(F&& visit);

    template <class T, class... Args> T* AddComponent(Args&&... args);
    // Adds a component made elsewhere (the template loader); the lifecycle is
    // as for AddComponent. `cls` is the record of its concrete class, when
    // the caller has it (else it is looked up).
    Component* AddComponentPtr(std::unique_ptr<Component> c, bool hasUpdate, bool hasLateUpdate,
                               ComponentClass* cls = nullptr);

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const ComponentList& components() const { return m_components; }
    // Changes whenever a component is added, destroyed or removed, so that
    // what was found on the object can be kept until then.
    uint32_t componentsVersion() const { return m_componentsVersion; }

    ObjectHandle handle() { return ObjectHandle(this); }
    uint32_t slotIndex() const { return m_slot; }
    uint32_t slotGeneration() const { return m_generation; }

private:
    friend class Engine;
    explicit GameObject(std::string name);

    void RecomputeActive(bool parentActive);

    ComponentList m_components;
    ChildList m_children;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    uint32_t m_componentsVersion = 0;
};

template <class F> bool GameObject::Walk(F&& visit) {
    if (!visit(this))
        return false;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->Walk(visit))
            return false;
    return true;
}

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponentPtr(std::move(c), hasUpdate, hasLateUpdate, &ComponentClass::Of<T>());
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->IsDestroyed())
            continue;
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            if (c->componentClass()->id() == TypeIdOf<T>())
                return static_cast<T*>(c.get());
        } else if (T* t = c->componentClass()->template Cast<T>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
        if (!c->IsDestroyed())
            if (T* t = c->componentClass()->template Cast<T>(c.get()))
                out.push_back(t);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (GameObject* child : m_children)
        if (!child->IsDestroyed())
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
    return nullptr;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy)
        return;
    GetComponents<T>(out);
    for (GameObject* child : m_children)
        if (!child->IsDestroyed())
            child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (includeInactive || o->m_activeInHierarchy)
            if (T* t = o->GetComponent<T>())
                return t;
    return nullptr;
}

template <class T> Handle<T>::Handle(T* ptr) {
    if (!ptr)
        return;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
        m_index = ptr->slotIndex();
        m_generation = ptr->slotGeneration();
        m_ptr = ptr;
    } else {
        const Component* c;
        if constexpr (std::is_base_of_v<Component, T>)
            c = ptr;
        else
            c = dynamic_cast<const Component*>(ptr);
        if (!c)
            return;
        m_index = c->slotIndex();
        m_generation = c->slotGeneration();
        m_ptr = ptr;
    }
}

} // namespace lw
