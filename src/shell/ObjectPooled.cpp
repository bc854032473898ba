/*
 * Keeps switched-off copies waiting in a ring whose oldest entry is at m_head; a disabled copy
 * goes to the back.
 */
#include "shell/ObjectPooled.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <utility>

namespace lw {

ObjectHandle PoolList::PopFront() {
    ObjectHandle h = m_ring[m_head];
    m_ring[m_head] = {};
    m_head = (m_head + 1) % m_ring.size();
    --m_count;
    return h;
}

void PoolList::push_back(ObjectHandle h) {
    if (m_count == m_ring.size())
        Grow(m_ring.size() * 2);
    // With 16 slots, head 14 and count 3, the entry goes to slot (14 + 3) % 16 = 1.
    m_ring[(m_head + m_count) % m_ring.size()] = h;
    ++m_count;
}

void PoolList::Join() {
    ++m_members;
    if (m_members > m_ring.size())
        Grow(std::max(m_members, m_ring.size() * 2));
}

void PoolList::Grow(size_t room) {
    ArenaVector<ObjectHandle> ring(room);
    for (size_t i = 0; i < m_count; ++i)
        ring[i] = m_ring[(m_head + i) % m_ring.size()];
    m_ring = std::move(ring);
    m_head = 0;
}

void ObjectPooled::SetPool(std::shared_ptr<PoolList> list) {
    if (list && list != pool)
        list->Join();
    pool = std::move(list);
}

void ObjectPooled::PoolObject() {
    GameObject* self = gameObject();
    // m_waitingIn is what keeps a copy from entering twice. PopFront does not reset it, so whoever
    // takes a copy out must also call LeftList.
    if (!pool || !self || self->IsDestroyed() || m_waitingIn == pool.get())
        return;
    pool->push_back(ObjectHandle(self));
    m_waitingIn = pool.get();
}

void ObjectPooled::OnDisable() {
    if (poolObjectOnDisable)
        PoolObject();
    if (GameObject* self = gameObject())
        self->SetActive(false);
}

} // namespace lw
