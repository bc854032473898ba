#pragma once
// Routines: the game's timed sequences, written as C++20 coroutines.
//
//   Routine IEFlash(Sprite* s) { s->visible = false; co_await WaitForSeconds{0.2f}; s->visible = true; }
//   StartCoroutine(IEFlash(sprite));
//
// Contract
// - A Routine is move-only and has one owner. Destroying it destroys its
//   coroutine frame. Handing it to Component::StartCoroutine transfers it to
//   the engine, which resumes it once per frame while it waits, and ends it
//   silently (no further steps) when the owning component's object is
//   disabled or destroyed, or when it is stopped.
// - The first step runs at once, inside StartCoroutine, in the caller's frame.
// - `co_await OtherRoutine()` runs the other routine's first step at once and
//   resumes the caller in the same frame that the other one finishes.
// - Waits are the awaiters below. Scaled waits count the game's scaled time
//   (a time scale of 0 holds them); real waits count unscaled time.
// - Routines must be member functions or free functions taking their
//   parameters by value: a capturing lambda must never itself be a coroutine.
// - Exceptions are not used; one escaping a routine terminates the program.
// - Frames come from a pool by size: starting a routine in a warm battle
//   allocates nothing.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace lw {

class Engine;

namespace detail {
// Routine frames are reused by size once freed, so starting a routine (a
// unit's spawn) allocates nothing once the battle is warm. Any thread.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
} // namespace detail

enum class WaitKind : uint8_t {
    None,       // ready at once (used before the first suspension)
    NextFrame,  // resume in the routine phase of the next frame
    EndOfFrame, // resume at the end of this frame (or the next, when already past it)
    ScaledTime, // until scaled time >= until
    RealTime,   // until real time >= until
    Predicate,  // until pred(ctx) is true, checked once per frame
    Child,      // until the awaited child routine completes
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    bool (*pred)(void*) = nullptr;
    void* ctx = nullptr;
    uint64_t frameSuspended = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> parent{};
        std::coroutine_handle<promise_type> child{};

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                if (parent) {
                    parent.promise().child = {};
                    parent.promise().wait = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return bool(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine from another routine: run it now, resume the awaiter
    // when it completes.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiter) noexcept {
        m_handle.promise().parent = awaiter;
        awaiter.promise().child = m_handle;
        awaiter.promise().wait = {WaitKind::Child};
        return m_handle;
    }
    void await_resume() noexcept {}

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle{};
};

namespace detail {
// The engine's clocks, read by the awaiters when they suspend.
double ScaledNow();
double RealNow();
uint64_t FrameNow();
} // namespace detail

// Resume in the next frame's routine phase.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::NextFrame, 0, nullptr, nullptr, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
};

// Resume after this frame's late updates.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::EndOfFrame, 0, nullptr, nullptr, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
};

// Wait N seconds of scaled game time. A non-positive wait still yields one frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::ScaledTime, detail::ScaledNow() + seconds, nullptr, nullptr, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
};

// Wait N seconds of unscaled real time (boards over a paused battle use this).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::RealTime, detail::RealNow() + seconds, nullptr, nullptr, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
};

// Wait until a predicate holds. The predicate is stored in the awaiter, which
// lives in the coroutine frame for the whole wait, so waiting allocates
// nothing. Checked at once, then once per frame.
template <class F> struct WaitUntil {
    F pred;
    explicit WaitUntil(F f) : pred(std::move(f)) {}
    bool await_ready() { return pred(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = {WaitKind::Predicate, 0, &Thunk, this, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
    static bool Thunk(void* self) { return static_cast<WaitUntil*>(self)->pred(); }
};

template <class F> struct WaitWhile {
    F pred;
    explicit WaitWhile(F f) : pred(std::move(f)) {}
    bool await_ready() { return !pred(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = {WaitKind::Predicate, 0, &Thunk, this, detail::FrameNow()};
    }
    void await_resume() const noexcept {}
    static bool Thunk(void* self) { return !static_cast<WaitWhile*>(self)->pred(); }
};

// A routine started on a component; reads as stopped once it ends.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace lw
