#include "battle/core/ObjectInit.h"

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "platform/GameObject.h"

namespace lw {

template <class I> void ObjectInit::Collect(GameObject* object, std::vector<I*>& out, bool root) {
    if (object->IsDestroyed() || (!root && !object->activeSelf()))
        return;
    for (const auto& c : object->components())
        if (!c->IsDestroyed())
            if (I* i = dynamic_cast<I*>(c.get()))
                out.push_back(i);
    for (GameObject* child : object->children())
        Collect(child, out, false);
}

void ObjectInit::Init() {
    // A step of a nested spawn (a component spawning a child unit) must not
    // reuse the list being walked.
    std::vector<IObjectInit*> nested;
    std::vector<IObjectInit*>& list = m_depth == 0 ? m_inits : nested;
    ++m_depth;
    list.clear();
    Collect(gameObject(), list, true);
    // The first life sizes the despawn list too, so that a warm unit's
    // first despawn allocates nothing either.
    if (m_destroys.capacity() < list.size() + 8)
        m_destroys.reserve(list.size() + 8);
    for (IObjectInit* i : list)
        i->Init();
    --m_depth;
    activate = true;
    ++m_life;
    onObjectInited.Invoke();
}

void ObjectInit::DestroyObject() {
    std::vector<IObjectDestroy*> nested;
    std::vector<IObjectDestroy*>& list = m_depth == 0 ? m_destroys : nested;
    ++m_depth;
    list.clear();
    Collect(gameObject(), list, true);
    for (IObjectDestroy* d : list)
        d->OnDestroyObject();
    --m_depth;
    activate = false;
    onObjectDestroyed.Invoke();
    onObjectDestroyedParam.Invoke(gameObject());
    gameObject()->SetActive(false);
}

void ObjectInit::OnEnable() {
    if (initOnEnable)
        Init();
}

} // namespace lw
