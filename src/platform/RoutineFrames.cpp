#include "platform/Routine.h"

#include <cstddef>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LW_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LW_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LW_POISON(p, n) ((void)(p), (void)(n))
#define LW_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace lw::detail {

namespace {

// Frames are kept by size in steps of 64 bytes up to 4 KiB; larger ones
// are rare (none in the game today) and go to the heap each time.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;

struct FreeFrame {
    FreeFrame* next;
};

struct FramePool {
    std::mutex mutex;
    FreeFrame* heads[kClasses] = {};
};

// Never destroyed: frames of routines still alive at exit are freed after
// static destructors may have run.
FramePool& Pool() {
    static FramePool* pool = new FramePool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGranule;
}

} // namespace

void* AllocateRoutineFrame(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kClasses)
        return ::operator new(size);
    FramePool& pool = Pool();
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (FreeFrame* f = pool.heads[c]) {
            pool.heads[c] = f->next;
            LW_UNPOISON(f, (c + 1) * kGranule);
            return f;
        }
    }
    return ::operator new((c + 1) * kGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (!frame)
        return;
    std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = pool.heads[c];
    pool.heads[c] = f;
    // A routine resumed after its frame was freed still trips the sanitizer.
    LW_POISON(reinterpret_cast<char*>(f) + sizeof(FreeFrame), (c + 1) * kGranule - sizeof(FreeFrame));
}

} // namespace lw::detail
