/*
 * Loads settings by key from a JSON document, read from a local file or over HTTP, and answers
 * lookups from two lists: the activated values first, then the defaults. The constructor fills the
 * active list from the kept file. FetchAndActivate replaces that list and writes the file again,
 * and both routes go through ParseDocument, so kept and fetched documents obey the same rules. The
 * object owns the shared state, while a pending request holds it only weakly and can tell from
 * this that the object is gone.
 */
#include "platform/services/DocumentRemoteConfig.h"
#include "platform/JsonReader.h"

#include "platform/EventLog.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lw {

struct DocumentRemoteConfig::State {
    std::string source;
    std::string activatedFile;
    Values defaults;
    Values active;
};

namespace {

using Json = nlohmann::json;

bool IsAddress(std::string_view source) {
    return source.starts_with("https://") || source.starts_with("http://");
}

// The size is checked before the file is opened, so an oversized file is not loaded at all. A size
// equal to the limit passes: with 65536 as the limit, 65536 bytes are read and 65537 give none. A
// missing file sets the error code and gives none too.
std::optional<std::string> ReadFile(const std::string& path, size_t limit) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > limit)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ToJson(const DocumentRemoteConfig::Values& values) {
    Json doc = Json::object();
    // The visit assigns each value in its own type, so a boolean is written as true or false and
    // comes back from ParseDocument as a boolean, not as a number or text.
    for (const auto& [key, value] : values)
        std::visit([&](const auto& v) { doc[key] = v; }, value);
    return doc;
}

// Written beside the target and renamed over it, so a crash mid-write
// leaves the last kept values.
bool Keep(const std::string& path, const DocumentRemoteConfig::Values& values) {
    std::error_code ec;
    std::filesystem::path target(path);
    // A bare file name has no parent to create. The error code is not examined here: if the folder
    // could not be made, opening the stream below fails and reports it.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file lies in the target's folder, "values.json.tmp" beside "values.json", so
    // the rename stays within one file system.
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, so the file is complete when it
        // takes the target's name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << ToJson(values).dump();
        // Flushing brings out a write error, such as a full disk, while the old file is still in
        // place.
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temp, target, ec);
    return !ec;
}

// The result points into the given list, so it holds only until that list is changed or replaced.
const RemoteValue* FindIn(const DocumentRemoteConfig::Values& values, std::string_view key) {
    for (const auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}

// Posts the answer instead of calling it, which lets the caller of FetchAndActivate return first
// even when the outcome is known at once. An empty callback is accepted and checked when the task
// runs.
void Answer(std::function<void(bool)> done, bool fetched) {
    MainThread::Post([done = std::move(done), fetched] {
        if (done)
            done(fetched);
    });
}

} // namespace

DocumentRemoteConfig::DocumentRemoteConfig(std::string source, std::string activatedFile)
    : m_state(std::make_shared<State>()) {
    m_state->source = std::move(source);
    m_state->activatedFile = std::move(activatedFile);
    // A missing file is normal on a first run, so it passes without a warning. The warning below
    // is for a file that exists but cannot be read or parsed.
    if (m_state->activatedFile.empty() || !std::filesystem::exists(m_state->activatedFile))
        return;
    std::optional<std::string> kept = ReadFile(m_state->activatedFile, kMaxDocumentBytes);
    std::optional<Values> values = kept ? ParseDocument(*kept) : std::nullopt;
    if (!values) {
        LW_LOG_WARN("remote configuration: the kept values at " + m_state->activatedFile +
                    " are unreadable; the defaults hold until a fetch succeeds");
        return;
    }
    m_state->active = std::move(*values);
}

DocumentRemoteConfig::~DocumentRemoteConfig() = default;

std::optional<DocumentRemoteConfig::Values> DocumentRemoteConfig::ParseDocument(std::string_view text) {
    // A fetched body does not pass through ReadFile, so the limit has to be applied here as well.
    if (text.size() > kMaxDocumentBytes)
        return std::nullopt;
    Json doc = ParseOutsideJson<Json>(text);
    if (!doc.is_object())
        return std::nullopt;
    Values values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const Json& v = it.value();
        // Whole numbers become doubles, and one bad member does not spoil the rest: {"a": true,
        // "b": 3, "c": null} gives a = true and b = 3.0, while c is logged and left out.
        if (v.is_boolean())
            values.emplace_back(it.key(), v.get<bool>());
        else if (v.is_number() && std::isfinite(v.get<double>()))
            values.emplace_back(it.key(), v.get<double>());
        else if (v.is_string())
            values.emplace_back(it.key(), v.get<std::string>());
        else
            LW_LOG_WARN("remote configuration: the value of '" + it.key() + "' is not a boolean, number or text");
    }
    return values;
}

void DocumentRemoteConfig::SetDefaults(Values defaults) {
    // The new defaults replace the old ones entirely. When a key is repeated the last value wins
    // in the first one's place: a=1, b=2, a=3 becomes a=3, b=2. This keeps each key unique in the
    // list.
    m_state->defaults.clear();
    for (auto& [key, value] : defaults) {
        auto it = std::find_if(m_state->defaults.begin(), m_state->defaults.end(),
                               [&](const auto& kv) { return kv.first == key; });
        if (it != m_state->defaults.end())
            it->second = std::move(value);
        else
            m_state->defaults.emplace_back(std::move(key), std::move(value));
    }
}

void DocumentRemoteConfig::FetchAndActivate(std::function<void(bool fetched)> done) {
    std::weak_ptr<State> weak = m_state;
    // The common end of the fetch paths: it takes either a body to parse or the reason there is
    // none, and returns whether the active values were replaced. When a body is present but
    // unusable, the failure text is ignored and the error is recorded as "document".
    auto activate = [weak](std::optional<std::string> body, const std::string& failure) {
        std::shared_ptr<State> state = weak.lock();
        if (!state)
            return false;
        std::optional<Values> values = body ? ParseDocument(*body) : std::nullopt;
        if (!values) {
            LW_LOG_WARN("remote configuration: fetch failed (" + (body ? std::string("not a JSON object") : failure) +
                        "); the active values stay");
            EventLog::Record("remote_config_fetch", {{"ok", false}, {"error", body ? "document" : failure}});
            return false;
        }
        // The values take effect before they are written. A failed write is only logged and the
        // fetch still counts as successful, but the next run will not find these values.
        state->active = std::move(*values);
        if (!state->activatedFile.empty() && !Keep(state->activatedFile, state->active))
            LW_LOG_WARN("remote configuration: the activated values could not be kept at " + state->activatedFile);
        EventLog::Record("remote_config_fetch", {{"ok", true}, {"count", state->active.size()}});
        return true;
    };

    const std::string& source = m_state->source;
    if (source.empty()) {
        activate(std::nullopt, "no source");
        Answer(std::move(done), false);
        return;
    }
    if (!IsAddress(source)) {
        std::optional<std::string> text = ReadFile(source, kMaxDocumentBytes);
        bool ok = activate(std::move(text), "no readable file");
        Answer(std::move(done), ok);
        return;
    }
    HttpRequest request;
    request.url = source;
    request.headers = {{"Accept", "application/json"}};
    request.timeoutSeconds = kTimeoutSeconds;
    Http().Send(std::move(request), [weak, activate, done = std::move(done)](const HttpResponse& response) {
        // Once the object is gone the callback ends here, so done is not called either.
        if (weak.expired())
            return;
        bool ok = false;
        // Only status 200 counts as an answer with a document. A 204 or a 404 becomes a failure
        // named "status 204" or "status 404", and its body is not parsed.
        if (!response.ok)
            ok = activate(std::nullopt, response.error);
        else if (response.status != 200)
            ok = activate(std::nullopt, "status " + std::to_string(response.status));
        else
            ok = activate(response.body, "");
        if (done)
            done(ok);
    });
}

const RemoteValue* DocumentRemoteConfig::Find(std::string_view key) const {
    // An active value hides the default of the same key whatever its type. The pointer lasts only
    // until the next activation or SetDefaults, so the getters convert it at once and do not store
    // it.
    if (const RemoteValue* v = FindIn(m_state->active, key))
        return v;
    return FindIn(m_state->defaults, key);
}

bool DocumentRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    return RemoteValueAsBool(Find(key), fallback);
}

double DocumentRemoteConfig::GetNumber(std::string_view key, double fallback) const {
    return RemoteValueAsNumber(Find(key), fallback);
}

std::string DocumentRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    return RemoteValueAsString(Find(key), fallback);
}

std::vector<std::string> DocumentRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m_state->defaults)
        keys.push_back(k);
    // Adds only the keys that have no default, so none is listed twice: defaults b, a with active
    // c, a give a, b, c after sorting.
    for (const auto& [k, v] : m_state->active)
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace lw
