#pragma once
// Lookups of components by type without comparing names or casting each
// component scanned.
//
// Every type asked about (a component class, a base class or an interface)
// gets a small integer id, once, on its first use (TypeIdOf<T>). Every
// concrete component class has one ComponentClass record, which the object
// sets on the component when it is added. The record answers "can this
// component be seen as T, and where is its T part?" from a table indexed by
// T's id: the first ask of a pair casts one live component and remembers
// the offset (fixed for a concrete class); later asks read the table.
//
// The records live for the process and are used from the main thread only.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace lw {

class Component;

using TypeId = uint32_t;

namespace detail {
// The id of a type, given out once per type for the process.
TypeId TypeIdFor(const std::type_info& type);
} // namespace detail

template <class T> TypeId TypeIdOf() {
    static const TypeId id = detail::TypeIdFor(typeid(T));
    return id;
}

class ComponentClass {
public:
    // The record of a concrete component class (the dynamic type of `c`).
    static ComponentClass& For(const std::type_info& concrete);
    template <class T> static ComponentClass& Of() {
        static ComponentClass& cls = For(typeid(T));
        return cls;
    }

    TypeId id() const { return m_id; }

    // `c` (of this class) seen as T, or null when it is no T.
    template <class T> T* Cast(Component* c) {
        const TypeId t = TypeIdOf<T>();
        if (t < m_offsets.size()) {
            std::ptrdiff_t offset = m_offsets[t];
            if (offset == kNotA)
                return nullptr;
            if (offset != kUnknown)
                return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
        }
        T* p = dynamic_cast<T*>(c);
        Learn(t, p ? reinterpret_cast<char*>(p) - reinterpret_cast<char*>(c) : kNotA);
        return p;
    }

private:
    static constexpr size_t kTypesAhead = 128;
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;

    explicit ComponentClass(TypeId id) : m_id(id) {}
    void Learn(TypeId t, std::ptrdiff_t offset);

    TypeId m_id;
    std::vector<std::ptrdiff_t> m_offsets; // by asked type id
};

} // namespace lw
