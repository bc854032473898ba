#pragma once
// The local store as a client's backend: each call runs on the shared store
// as the client's signed-in id (CloudAuth::uid).

#include "platform/Time.h"
#include "platform/cloud/LocalCloudStore.h"

#include <memory>

namespace lw {

class LocalCloudBackend final : public ICloudBackend {
public:
    explicit LocalCloudBackend(std::shared_ptr<LocalCloudStore> store) : m_store(std::move(store)) {}
    CloudReply Run(const CloudRequest& request) override { return m_store->Run(request); }
    std::optional<int64_t> ServerNowMillis() const override { return WallClock().NowUtcMillis(); }
    LocalCloudStore& Store() { return *m_store; }

private:
    std::shared_ptr<LocalCloudStore> m_store;
};

} // namespace lw
