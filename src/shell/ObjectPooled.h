#pragma once
// The component on every pooled copy: when the copy is switched off (itself
// or through a parent) it goes back to the end of its waiting list and
// switches itself off, so a copy switched off through a parent stays off
// when the parent comes back.
//
// - `pool` is the waiting list the copy belongs to, shared with its pool
//   (PoolingManager, or a caller of PoolingObject::GetFromPool). A copy is
//   never in its list twice; with no list set, switching off only switches
//   the object off.
// - With `poolObjectOnDisable` false the copy is not put back, but still
//   switches itself off.
// - A copy that is destroyed never enters its list.
// - Taking from a list and putting back are constant time, and a list has
//   room for every copy that belongs to it, so neither allocates.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ObjectArena.h"
#include "platform/Templates.h"

#include <memory>
#include <vector>

namespace lw {

// A waiting list: first in, first out (hand-out takes the front), kept in
// a ring with room for every copy that belongs to the list (Join), so that
// putting back and taking out never allocate nor move the others.
class PoolList {
public:
    static constexpr size_t kInitialRoom = 16;

    PoolList() : m_ring(kInitialRoom) {}
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const ObjectHandle& front() const { return m_ring[m_head]; }
    // Takes the front entry off; the list must not be empty.
    ObjectHandle PopFront();
    void push_back(ObjectHandle h);
    // One more copy belongs to the list: room is made for it now.
    void Join();
    // The entries from the front.
    template <class F> void ForEach(F&& f) const {
        for (size_t i = 0; i < m_count; ++i)
            f(m_ring[(m_head + i) % m_ring.size()]);
    }

private:
    void Grow(size_t room);

    // In the engine's arena, as the copies it lists are.
    ArenaVector<ObjectHandle> m_ring;
    size_t m_head = 0;
    size_t m_count = 0;
    size_t m_members = 0;
};

class ObjectPooled final : public Component {
public:
    bool poolObjectOnDisable = true;
    std::shared_ptr<PoolList> pool;

    void SetPool(std::shared_ptr<PoolList> list);
    // Appends the object to its list unless the list holds it already.
    void PoolObject();
    // The list took the object off (hand-out).
    void LeftList() { m_waitingIn = nullptr; }

    void OnDisable() override;

    static void Reflect(Fields<ObjectPooled>& f) { f.Field("poolObjectOnDisable", &ObjectPooled::poolObjectOnDisable); }

private:
    // The list the object waits in, if any.
    const PoolList* m_waitingIn = nullptr;
};

} // namespace lw
