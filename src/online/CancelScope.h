#pragma once
// Cancellation of the callbacks of online operations (cloud database calls,
// sign-in, downloads), so that none reaches a board that has closed or a
// scene that has gone.
//
// A CancelScope belongs to whoever starts operations (a board keeps one and
// calls Cancel in its OnClose; its destructor cancels too). Operations take
// a CancelToken from it; once the scope is cancelled, every token taken
// before reads as cancelled and the operation drops its callback. Tokens
// taken after a Cancel belong to a fresh generation, so a board that opens
// again can start new operations.
//
// CancelScope::Scene() is the token of the active scene, cancelled when a
// scene unloads: the default of every operation. A default-made CancelToken
// is never cancelled (operations that must outlive scenes).
//
// Cancelling only silences callbacks; a task already handed to a service
// (a database write) may still take effect there. Frame loop only for
// Cancel; Cancelled may be read from any thread.

#include <atomic>
#include <memory>

namespace lw {

class CancelToken {
public:
    CancelToken() = default;
    bool Cancelled() const { return m_flag && m_flag->load(); }

private:
    friend class CancelScope;
    explicit CancelToken(std::shared_ptr<const std::atomic<bool>> flag) : m_flag(std::move(flag)) {}
    std::shared_ptr<const std::atomic<bool>> m_flag;
};

class CancelScope {
public:
    CancelScope();
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

    CancelToken Token() const { return CancelToken(m_flag); }
    void Cancel();

    // The active scene's token (see above).
    static CancelToken Scene();
    // Cancels the scene's scope; the online layer calls it on every scene unload.
    static void CancelScene();

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

} // namespace lw
