#pragma once
// Cancellation of cloud calls. Whoever starts calls (a board, a scene) owns
// a CloudCancelSource and passes its Token() to each call; once the source
// is cancelled (or destroyed), the callbacks of every call started with one
// of its tokens are dropped on the frame loop instead of run, so none reaches
// a closed board or a destroyed object.
//
// A token can also be made from any shared flag (a game-side cancel scope
// that keeps a std::shared_ptr<const std::atomic<bool>>): the call is
// cancelled once the flag reads true. A default token is never cancelled.
//
// Cancelling silences callbacks only: a write already handed to the store
// may still take effect there. Cancelled() may be read from any thread.

#include <atomic>
#include <memory>

namespace lw {

class CloudCancelToken {
public:
    CloudCancelToken() = default;
    explicit CloudCancelToken(std::shared_ptr<const std::atomic<bool>> flag) : m_flag(std::move(flag)) {}
    bool Cancelled() const { return m_flag && m_flag->load(); }

private:
    std::shared_ptr<const std::atomic<bool>> m_flag;
};

class CloudCancelSource {
public:
    CloudCancelSource() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}
    ~CloudCancelSource() { m_flag->store(true); }
    CloudCancelSource(const CloudCancelSource&) = delete;
    CloudCancelSource& operator=(const CloudCancelSource&) = delete;

    CloudCancelToken Token() const { return CloudCancelToken(m_flag); }
    // Cancels every token taken so far; tokens taken afterwards are live again.
    void Cancel() {
        m_flag->store(true);
        m_flag = std::make_shared<std::atomic<bool>>(false);
    }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace lw
