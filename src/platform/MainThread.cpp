/*
 * Hands calls from any thread to the frame loop: Post appends under the mutex, and Drain swaps the
 * queue out and runs it unlocked.
 */
#include "platform/MainThread.h"

#include <mutex>
#include <vector>

namespace lw::MainThread {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::vector<std::function<void()>> g_running;
} // namespace

void Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void Drain() {
    {
        std::lock_guard lock(g_mutex);
        if (g_queue.empty())
            return;
        // Swapping lets a running call use Post without deadlock, and lets both vectors keep their
        // capacity.
        g_running.swap(g_queue);
    }
    for (auto& fn : g_running)
        if (fn)
            fn();
    g_running.clear();
}

size_t Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

} // namespace lw::MainThread
