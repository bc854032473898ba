#include "online/CancelScope.h"

namespace lw {
namespace {

CancelScope& SceneScope() {
    static CancelScope scope;
    return scope;
}

} // namespace

CancelScope::CancelScope() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}

CancelScope::~CancelScope() {
    m_flag->store(true);
}

void CancelScope::Cancel() {
    m_flag->store(true);
    m_flag = std::make_shared<std::atomic<bool>>(false);
}

CancelToken CancelScope::Scene() {
    return SceneScope().Token();
}

void CancelScope::CancelScene() {
    SceneScope().Cancel();
}

} // namespace lw
