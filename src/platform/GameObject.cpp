/*
 * Keeps the scene tree consistent: parent links, ordered child lists, the engine's list of roots
 * and each object's cached active flag. SetActive and SetParent change the flag or the links
 * first, then recompute the cached flags down the subtree, and only then tell the current engine,
 * passing the top object's former flag. Without a current engine the tree still changes, but
 * nobody is notified and no root list is kept.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // layerMask() shifts a 32-bit one by this number, so 31 is the highest layer with a bit. A
    // failed check keeps the old layer.
    if (!LW_CHECK(layer >= 0 && layer < 32))
        return;
    m_layer = layer;
}

void GameObject::RecomputeActive(bool parentActive) {
    // An object is active only if it and all its ancestors are switched on. Under an inactive
    // parent a child's cached flag turns false while its own m_activeSelf stays true, so it comes
    // back when the parent does.
    m_activeInHierarchy = parentActive && m_activeSelf;
    for (GameObject* c : m_children)
        c->RecomputeActive(m_activeInHierarchy);
}

void GameObject::SetActive(bool active) {
    if (m_destroyRequested || m_activeSelf == active)
        return;
    Engine* e = Engine::Current();
    // Snapshot each descendant's state so the engine can call exactly the
    // callbacks for those whose activity changed.
    bool before = m_activeInHierarchy;
    m_activeSelf = active;
    // A root has no parent to ask and counts as being under an active one.
    RecomputeActive(m_parent ? m_parent->m_activeInHierarchy : true);
    if (e)
        e->ActivateChanged(this, before);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent || m_destroyRequested)
        return;
    // A cycle would make the loops up the parent chain and the recursion over children endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        LW_LOG_ERROR("an object cannot become a child of itself or of its descendant");
        return;
    }
    Engine* e = Engine::Current();
    // The world pose must be read while the old parent is still linked; it is written back once
    // the new link is in place.
    Vector3 world = m_transform.position();
    float angle = m_transform.angleZ();
    bool flip = m_transform.flipY();
    bool before = m_activeInHierarchy;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (e) {
        auto& roots = e->m_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    m_parent = parent;
    m_transform.ParentChanged();
    if (parent) {
        parent->m_children.push_back(this);
        // The whole moved subtree takes over the persistent mark. Moving it away again does not
        // clear the mark here.
        if (parent->m_persistent)
            Walk([](GameObject* o) {
                o->m_persistent = true;
                return true;
            });
    } else if (e) {
        e->m_roots.push_back(this);
    }
    if (worldPositionStays) {
        m_transform.SetPosition(world);
        m_transform.SetFlipY(flip);
        m_transform.SetAngleZ(angle);
    }
    RecomputeActive(parent ? parent->m_activeInHierarchy : true);
    if (e)
        e->ActivateChanged(this, before);
}

GameObject* GameObject::GetChild(int index) const {
    if (!LW_CHECK(index >= 0 && index < int(m_children.size())))
        return nullptr;
    return m_children[size_t(index)];
}

int GameObject::GetSiblingIndex() const {
    if (!m_parent)
        return 0;
    auto& sib = m_parent->m_children;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    // The index counts after the object has been taken out, so it is the final position. With A,
    // B, C, moving A to 2 leaves B, C and inserts at 2, giving B, C, A. SetAsLastSibling passes 3,
    // which is clamped to 2.
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    if (m_parent)
        SetSiblingIndex(int(m_parent->m_children.size()));
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        // For "a/b" the first round looks for "a" and leaves "b"; the second finds no slash and
        // ends the loop. An empty path yields the object itself. Among siblings of the same name
        // the first one not being destroyed is taken, with no return to a later one if the rest of
        // the path fails.
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : cur->m_children)
            if (!c->m_destroyRequested && c->name == head) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        cur = next;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        p = o->name + "/" + p;
    return p;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        if (o == ancestor)
            return true;
    return false;
}

Component* GameObject::AddComponentPtr(std::unique_ptr<Component> c, bool hasUpdate, bool hasLateUpdate,
                                       ComponentClass* cls) {
    if (!LW_CHECK(c != nullptr) || m_destroyRequested)
        return nullptr;
    Component* raw = c.get();
    // typeid on the dereferenced pointer gives the concrete class, not Component, when the caller
    // passed no record.
    raw->m_class = cls ? cls : &ComponentClass::For(typeid(*raw));
    raw->m_object = this;
    raw->m_hasUpdate = hasUpdate;
    raw->m_hasLateUpdate = hasLateUpdate;
    m_components.push_back(std::move(c));
    ++m_componentsVersion;
    // The engine hears of the component only after its owner, class, update flags and list entry
    // are set.
    if (Engine* e = Engine::Current())
        e->OnComponentAdded(raw);
    return raw;
}

} // namespace lw
