#pragma once
// A queue of calls posted from other threads (HTTP completions, the
// network-time client) and run on the frame loop, once per frame, in the
// order posted. Posting is thread-safe; Drain runs on the frame loop only.

#include <functional>

namespace lw {

namespace MainThread {
void Post(std::function<void()> fn);
// Runs everything posted before the call; calls posted while draining wait
// for the next frame. Called by the engine at the start of each frame.
void Drain();
// Number of calls waiting (tests).
size_t Pending();
} // namespace MainThread

} // namespace lw
