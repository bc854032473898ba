#include "platform/ObjectArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define LW_ARENA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LW_ARENA_ASAN 1
#endif
#endif

#if defined(LW_ARENA_ASAN)
#include <sanitizer/asan_interface.h>
#define LW_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define LW_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define LW_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define LW_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lw {
namespace {

constexpr std::size_t kArenaGrain = alignof(std::max_align_t);
constexpr std::size_t kArenaClasses = ObjectArena::kLargest / kArenaGrain;
constexpr std::size_t kArenaFirstRegion = std::size_t(1) << 20;
// Doubling regions: far more than any process asks for.
constexpr std::size_t kArenaMaxRegions = 40;

struct ArenaFreeBlock {
    ArenaFreeBlock* next;
};

struct ArenaState {
    std::atomic<std::thread::id> owner{};
    ArenaFreeBlock* free[kArenaClasses] = {};
    char* bump = nullptr;
    char* bumpEnd = nullptr;
    // Regions are only added, by the owner; Free on any thread reads them.
    std::atomic<char*> regionBegin[kArenaMaxRegions] = {};
    std::atomic<char*> regionEnd[kArenaMaxRegions] = {};
    std::atomic<std::size_t> regionCount{0};
    std::size_t reserved = 0;
    std::size_t inUse = 0;
};

ArenaState& TheArena() {
    // Never destroyed: blocks may be freed while the process ends.
    static ArenaState* s = new ArenaState;
    return *s;
}

std::size_t ArenaClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kArenaGrain;
}

bool ArenaOnOwnerThread(ArenaState& s) {
    const std::thread::id me = std::this_thread::get_id();
    std::thread::id owner = s.owner.load(std::memory_order_relaxed);
    if (owner == me)
        return true;
    if (owner == std::thread::id{} && s.owner.compare_exchange_strong(owner, me))
        return true;
    return false;
}

bool ArenaHolds(ArenaState& s, const void* p) {
    const char* c = static_cast<const char*>(p);
    const std::size_t n = s.regionCount.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < n; ++i)
        if (c >= s.regionBegin[i].load(std::memory_order_relaxed) && c < s.regionEnd[i].load(std::memory_order_relaxed))
            return true;
    return false;
}

// A new region of at least `bytes`, at least as large as all before it.
bool ArenaAddRegion(ArenaState& s, std::size_t bytes) {
    const std::size_t n = s.regionCount.load(std::memory_order_relaxed);
    if (n == kArenaMaxRegions)
        return false;
    std::size_t size = s.reserved > kArenaFirstRegion ? s.reserved : kArenaFirstRegion;
    if (size < bytes)
        size = (bytes + kArenaGrain - 1) / kArenaGrain * kArenaGrain;
    char* region = static_cast<char*>(std::malloc(size));
    if (!region)
        return false;
    // What is left of the current region is handed to the classes' lists
    // as blocks of the largest class that fits, so that none of it is lost.
    while (s.bump && std::size_t(s.bumpEnd - s.bump) >= kArenaGrain) {
        std::size_t left = std::size_t(s.bumpEnd - s.bump);
        std::size_t cls =
            ArenaClassOf(left < ObjectArena::kLargest ? left / kArenaGrain * kArenaGrain : ObjectArena::kLargest);
        auto* block = reinterpret_cast<ArenaFreeBlock*>(s.bump);
        // The region's unused end is poisoned; the link is written first.
        LW_ARENA_UNPOISON(block, (cls + 1) * kArenaGrain);
        block->next = s.free[cls];
        s.free[cls] = block;
        LW_ARENA_POISON(block, (cls + 1) * kArenaGrain);
        s.bump += (cls + 1) * kArenaGrain;
    }
    LW_ARENA_POISON(region, size);
    s.regionBegin[n].store(region, std::memory_order_relaxed);
    s.regionEnd[n].store(region + size, std::memory_order_relaxed);
    s.regionCount.store(n + 1, std::memory_order_release);
    s.bump = region;
    s.bumpEnd = region + size;
    s.reserved += size;
    return true;
}

} // namespace

void* ObjectArena::Allocate(std::size_t bytes) {
    ArenaState& s = TheArena();
    if (bytes > kLargest || !ArenaOnOwnerThread(s))
        return ::operator new(bytes);
    const std::size_t cls = ArenaClassOf(bytes);
    const std::size_t size = (cls + 1) * kArenaGrain;
    if (ArenaFreeBlock* block = s.free[cls]) {
        LW_ARENA_UNPOISON(block, size);
        s.free[cls] = block->next;
        s.inUse += size;
        return block;
    }
    if (std::size_t(s.bumpEnd - s.bump) < size && !ArenaAddRegion(s, size))
        return ::operator new(bytes);
    void* p = s.bump;
    s.bump += size;
    LW_ARENA_UNPOISON(p, size);
    s.inUse += size;
    return p;
}

void ObjectArena::Free(void* p, std::size_t bytes) noexcept {
    if (!p)
        return;
    ArenaState& s = TheArena();
    if (bytes > kLargest || !ArenaHolds(s, p)) {
        ::operator delete(p);
        return;
    }
    // Scene objects are made and freed by the frame loop; a block of the
    // arena freed on another thread is left out of the lists (that block is
    // lost) rather than racing the owner on them.
    if (!ArenaOnOwnerThread(s))
        return;
    const std::size_t cls = ArenaClassOf(bytes);
    const std::size_t size = (cls + 1) * kArenaGrain;
    auto* block = static_cast<ArenaFreeBlock*>(p);
    block->next = s.free[cls];
    s.free[cls] = block;
    LW_ARENA_POISON(block, size);
    s.inUse -= size;
}

void ObjectArena::Reserve(std::size_t bytes) {
    ArenaState& s = TheArena();
    if (!ArenaOnOwnerThread(s))
        return;
    // What is not in use waits in the region or in the classes' lists.
    const std::size_t available = s.reserved - s.inUse;
    if (available < bytes)
        ArenaAddRegion(s, bytes - available);
}

ObjectArena::Stats ObjectArena::GetStats() {
    ArenaState& s = TheArena();
    return {s.reserved, s.inUse, s.regionCount.load()};
}

} // namespace lw

#undef LW_ARENA_ASAN
#undef LW_ARENA_POISON
#undef LW_ARENA_UNPOISON
