/*
 * Holds the process-wide preference store and its revision counter, and builds grouped and
 * whole-store operations on the IPrefStore interface. Grouped writes go through PrefBatch, whose
 * commit reports whether they landed and bumps the revision, so values cached under an older
 * number count as stale.
 */
#include "platform/PrefStore.h"

#include <cmath>

namespace lw {
namespace {

std::unique_ptr<IPrefStore>& Current() {
    static std::unique_ptr<IPrefStore> store;
    return store;
}

uint64_t& PrefStoreRevision() {
    static uint64_t revision = 0;
    return revision;
}

} // namespace

uint64_t PrefsRevision() {
    return PrefStoreRevision();
}

void NotePrefsWritten() {
    ++PrefStoreRevision();
}

// A stored int 1 answers 1 to both GetInt calls and matches; a stored string answers 0 and then 1,
// so the test moves on to the next kind.
std::optional<PrefValue> IPrefStore::GetValue(std::string_view key) const {
    if (!HasKey(key))
        return std::nullopt;
    // A getter answers its fallback for another kind, so two fallbacks that
    // differ tell the kind exactly.
    if (int32_t v = GetInt(key, 0); v == GetInt(key, 1))
        return v;
    // NaN never equals itself, so a stored NaN needs the isnan test to be recognised.
    if (float v = GetFloat(key, 0); v == GetFloat(key, 1) || std::isnan(v))
        return v;
    if (std::string v = GetString(key, "a"); v == GetString(key, "b"))
        return v;
    return std::nullopt;
}

void SetPrefValue(IPrefStore& store, std::string_view key, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

PrefImage SnapshotPrefs(const IPrefStore& store) {
    PrefImage image;
    for (std::string& key : store.Keys())
        if (std::optional<PrefValue> value = store.GetValue(key))
            image.emplace(std::move(key), std::move(*value));
    return image;
}

bool WritePrefs(IPrefStore& store, std::span<const PrefWrite> writes) {
    PrefBatch batch(store);
    // Writes apply in order, so for a repeated key the last one wins.
    for (const PrefWrite& w : writes) {
        if (w.value)
            SetPrefValue(store, w.key, *w.value);
        else
            store.DeleteKey(w.key);
    }
    return batch.Commit();
}

bool ReplacePrefs(IPrefStore& store, const PrefImage& image) {
    PrefBatch batch(store);
    // Inside the batch, so a failed write also brings back the deleted keys.
    store.DeleteAll();
    for (const auto& [key, value] : image)
        SetPrefValue(store, key, value);
    return batch.Commit();
}

IPrefStore& Prefs() {
    auto& store = Current();
    if (!store)
        store = MakeMemoryPrefStore();
    return *store;
}

void SetPrefs(std::unique_ptr<IPrefStore> store) {
    Current() = std::move(store);
    NotePrefsWritten();
}

} // namespace lw
