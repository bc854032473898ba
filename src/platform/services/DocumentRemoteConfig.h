#pragma once
// Remote configuration served as one JSON document: an object whose members
// are the values by key (booleans, numbers or texts; members of another kind
// are skipped and logged). The document comes from an HTTPS (or HTTP)
// address through Http(), or from a local file; the loopback cloud server
// can serve one.
//
// Contract (beyond IRemoteConfig)
// - FetchAndActivate never answers inside the call; it answers within
//   kTimeoutSeconds (the request's own time-out) plus a frame. A fetch that
//   fails (no source, no answer, an HTTP error, a document that is not an
//   object or is larger than kMaxDocumentBytes) reports false and leaves
//   the active values as they were.
// - A fetched document becomes the active set as a whole (a key it lacks
//   falls back to its default) and is kept in `activatedFile`, which the
//   next run reads when it is made: an offline start has the values last
//   activated. An unreadable kept file is ignored (logged).
// - Values are not range-checked here: the reader knows each key's range.
// - A fetch that answers after the object is gone is dropped.
// - Frame loop only.

#include "platform/services/RemoteConfig.h"

#include <memory>
#include <optional>

namespace lw {

class DocumentRemoteConfig final : public IRemoteConfig {
public:
    static constexpr float kTimeoutSeconds = 5;
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;
    using Values = std::vector<std::pair<std::string, RemoteValue>>;

    // `source`: an "https://" or "http://" address, else a file path; empty
    // for none. `activatedFile`: where activated values are kept (empty:
    // kept for this run only).
    DocumentRemoteConfig(std::string source, std::string activatedFile);
    ~DocumentRemoteConfig() override;

    void SetDefaults(Values defaults) override;
    void FetchAndActivate(std::function<void(bool fetched)> done) override;
    bool GetBool(std::string_view key, bool fallback) const override;
    double GetNumber(std::string_view key, double fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    std::vector<std::string> Keys() const override;

    // The values of a document; none when it is not a JSON object.
    static std::optional<Values> ParseDocument(std::string_view text);

private:
    struct State;
    const RemoteValue* Find(std::string_view key) const;

    std::shared_ptr<State> m_state;
};

} // namespace lw
