// A counting replacement of the global allocator, linked into every test
// binary, so that any test can show that a steady frame allocates nothing.
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <execinfo.h>
#include <new>
#include <string>
#include <vector>

// The replacement pairs malloc with free throughout, which g++ cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// The first allocation's return addresses, captured where it happens; they
// are turned into names only when asked, outside the counted window.
constexpr int kFirstFramesMax = 64;
void* g_firstFrames[kFirstFramesMax];
int g_firstDepth = 0;

// "binary(_ZN2lw4Name+0x1c) [0x...]" reads "lw::Name"; other lines stay as they are.
std::string FrameName(const char* line) {
    const char* open = std::strchr(line, '(');
    const char* plus = open ? std::strchr(open, '+') : nullptr;
    if (!open || !plus || plus == open + 1)
        return line;
    std::string mangled(open + 1, plus);
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}
} // namespace

namespace lw::test {
void AllocationCounter::Begin() {
    // The first backtrace loads the unwinder, which allocates: do it here.
    void* warm[2];
    backtrace(warm, 2);
    g_firstDepth = 0;
    g_allocations = 0;
    g_counting = true;
}
long AllocationCounter::Count() {
    return g_allocations.load();
}
long AllocationCounter::End() {
    g_counting = false;
    return g_allocations.load();
}
std::string AllocationCounter::FirstCallPath() {
    if (g_firstDepth == 0)
        return {};
    char** lines = backtrace_symbols(g_firstFrames, g_firstDepth);
    if (!lines)
        return "(no symbols)";
    std::vector<std::string> names;
    for (int i = 0; i < g_firstDepth; ++i)
        names.push_back(FrameName(lines[i]));
    // The counter's own frames end with the operator new (or the C
    // allocator's caller) that was called.
    size_t first = 0;
    for (size_t i = 0; i < names.size() && i < 8; ++i)
        if (names[i].find("operator new") != std::string::npos)
            first = i + 1;
    std::string path;
    for (size_t i = first; i < names.size(); ++i) {
        if (names[i].rfind("main", 0) == 0 || names[i].find("testing::") != std::string::npos)
            break;
        path += "  " + names[i] + "\n";
    }
    std::free(lines);
    return path;
}
} // namespace lw::test

namespace {
void Count() {
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    if (g_allocations.fetch_add(1, std::memory_order_relaxed) == 0)
        g_firstDepth = backtrace(g_firstFrames, kFirstFramesMax);
}
void* Allocate(std::size_t n, std::size_t align) {
    Count();
    if (align <= alignof(std::max_align_t))
        return std::malloc(n ? n : 1);
    return std::aligned_alloc(align, (n + align - 1) / align * align);
}
void* AllocateOrThrow(std::size_t n, std::size_t align) {
    if (void* p = Allocate(n, align))
        return p;
    throw std::bad_alloc();
}
} // namespace

// Every form is replaced, so that nothing pairs the library's new with this free.
void* operator new(std::size_t n) {
    return AllocateOrThrow(n, 0);
}
void* operator new[](std::size_t n) {
    return AllocateOrThrow(n, 0);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, std::size_t(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
