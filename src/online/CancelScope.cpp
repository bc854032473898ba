/*
 * Keeps one shared scope, created on first use, behind both static scene calls.
 */
#include "online/CancelScope.h"

namespace lw {
namespace {

CancelScope& SceneScope() {
    static CancelScope scope;
    return scope;
}

} // namespace

CancelToken CancelScope::Scene() {
    return SceneScope().Token();
}

void CancelScope::CancelScene() {
    SceneScope().Cancel();
}

} // namespace lw
