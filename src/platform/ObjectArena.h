#pragma once
// The engine's block allocator for scene objects, components and their small
// lists (an object's components and children), so that a copy made in a
// battle's steady frames (a pool that meets a new peak) takes memory the
// engine already holds instead of asking the heap.
//
// Contract
// - Allocate(n) hands out a block of at least n bytes, aligned for any
//   ordinary type (alignof(std::max_align_t)); Free(p, n) takes it back with
//   the same n. Blocks up to kLargest bytes come from size classes carved out
//   of large regions the arena owns; a freed block waits in its class's list
//   for the next block of that class. Larger blocks, and every block asked
//   for by a thread other than the first one that used the arena (the frame
//   loop's), come from the heap and go back to it; Free tells the two apart
//   by address. A block of the arena freed on another thread is not reused.
// - A region is asked of the heap only when the classes' lists and the
//   current region cannot serve a block; each new region is at least as
//   large as all before it together, so a scene that keeps growing slowly
//   asks ever more rarely. Regions are never given back: the memory of a
//   scene's objects serves the next scene's.
// - Reserve(n) makes sure the arena holds n bytes not in use, counting the
//   classes' lists as well as the region (the engine reserves a battle's
//   worth when it is made; an engine made after another finds it there).
// - Under AddressSanitizer, blocks that are free are poisoned, so a use after
//   free is still reported.

#include <cstddef>
#include <new>
#include <vector>

namespace lw {

class ObjectArena {
public:
    static constexpr std::size_t kLargest = 4096;

    static void* Allocate(std::size_t bytes);
    static void Free(void* p, std::size_t bytes) noexcept;
    static void Reserve(std::size_t bytes);

    struct Stats {
        std::size_t reserved = 0; // bytes of all regions
        std::size_t inUse = 0;    // bytes handed out and not freed (rounded to their class)
        std::size_t regions = 0;
    };
    static Stats GetStats();
};

// A standard allocator over the arena, for the small lists of scene objects.
template <class T> struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() noexcept = default;
    template <class U> ArenaAllocator(const ArenaAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectArena::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectArena::Free(p, n * sizeof(T)); }
    template <class U> bool operator==(const ArenaAllocator<U>&) const noexcept { return true; }
};

// A list kept by a scene object or one of its components, in the arena.
template <class T> using ArenaVector = std::vector<T, ArenaAllocator<T>>;

// Class-scope operators that put a class (and every class derived from it)
// in the arena; the class must have a virtual destructor if it is deleted
// through a base, so that the size freed is the object's own.
#define LW_ARENA_ALLOCATED                                                                                             \
    static void* operator new(std::size_t n) {                                                                         \
        return ::lw::ObjectArena::Allocate(n);                                                                         \
    }                                                                                                                  \
    static void operator delete(void* p, std::size_t n) noexcept {                                                     \
        ::lw::ObjectArena::Free(p, n);                                                                                 \
    }                                                                                                                  \
    static void* operator new(std::size_t n, std::align_val_t a) {                                                     \
        return ::operator new(n, a);                                                                                   \
    }                                                                                                                  \
    static void operator delete(void* p, std::size_t n, std::align_val_t a) noexcept {                                 \
        ::operator delete(p, n, a);                                                                                    \
    }                                                                                                                  \
    static void* operator new(std::size_t, void* where) noexcept {                                                     \
        return where;                                                                                                  \
    }                                                                                                                  \
    static void operator delete(void*, void*) noexcept {}

} // namespace lw
