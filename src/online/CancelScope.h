#pragma once
// Cancellation of the callbacks of online operations (cloud database calls,
// sign-in, downloads), so that none reaches a board that has closed or a
// scene that has gone: the cloud layer's cancel source and token
// (CloudCancelToken.h), with the scene's own scope beside them.
//
// A board keeps a CancelScope, passes its Token() to what it starts and
// calls Cancel in its OnClose (its destructor cancels too); tokens taken
// after a Cancel are live again, for the next opening.
//
// CancelScope::Scene() is the token of the active scene, cancelled when a
// scene unloads (the online layer calls CancelScene then): the default of
// every operation. A default-made CancelToken is never cancelled
// (operations that must outlive scenes).

#include "platform/cloud/CloudCancelToken.h"

namespace lw {

using CancelToken = CloudCancelToken;

class CancelScope final : public CloudCancelSource {
public:
    static CancelToken Scene();
    static void CancelScene();
};

} // namespace lw
