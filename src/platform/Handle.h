#pragma once
// Handles to scene objects and components.
//
// The scene owns its objects. Everyone else keeps a Handle<T>: an index and
// a generation into the engine's tables. Get() returns the object while it
// lives and null from the moment it is destroyed (Destroy bumps the
// generation at once; the memory itself is released at the end of the frame,
// so a raw pointer taken earlier in the same call stays valid until then).
// A raw pointer must not be kept beyond the call that obtained it.
//
// Generations are drawn from one sequence for the whole process, not per
// engine: it is the engine's epoch folded into the generation. A handle kept
// past its engine (a static, an earlier test's or scene build's leftover)
// therefore reads null in every later engine instead of naming whatever
// object now sits in the same slot. Folding keeps a handle at 16 bytes, so a
// callback capturing one still fits std::function's inline buffer and a
// battle frame allocates nothing. The sequence would repeat only after 2^32
// objects and components were made in one run.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lw {

class GameObject;
class Component;

namespace detail {
bool ObjectAlive(uint32_t index, uint32_t generation);

// A slot of the engine's component table.
struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
    bool alive = false;
};
// The current engine's component table (none outside an engine), which the
// engine keeps pointing at its slots, so that a component handle is checked
// without a call.
struct ComponentTable {
    const ComponentSlot* slots = nullptr;
    size_t count = 0;
};
extern ComponentTable g_componentTable;

inline bool ComponentAlive(uint32_t index, uint32_t generation) {
    const ComponentTable& t = g_componentTable;
    return index < t.count && t.slots[index].generation == generation && t.slots[index].alive;
}
} // namespace detail

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* ptr);

    T* Get() const {
        if (!m_ptr)
            return nullptr;
        bool alive;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>)
            alive = detail::ObjectAlive(m_index, m_generation);
        else
            alive = detail::ComponentAlive(m_index, m_generation);
        return alive ? m_ptr : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return m_index == o.m_index && m_generation == o.m_generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Handle(); }

    uint32_t index() const { return m_index; }
    uint32_t generation() const { return m_generation; }

private:
    T* m_ptr = nullptr;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

// Kept at a pointer and two words: see the note on generations above.
static_assert(sizeof(Handle<Component>) == sizeof(void*) + 2 * sizeof(uint32_t));

using ObjectHandle = Handle<GameObject>;

} // namespace lw
