#pragma once
// The cloud backup record of the player's store: "keysInt", "keysFloat" and
// "keysString" mapping the player's stored keys to their plain values (the
// store's scrambling undone). Device keys (the language and graphics
// settings, the first-launch flag, the offer take counts, the premium index,
// the quest timers) are not in it.
//
// Contract
// - LoadData fills the three maps from the store, in the record's order,
//   each absent key with its default; a text key that holds nothing is null.
// - Parse reads a record from the cloud and refuses it whole (none, with a
//   log line naming `place` and the fault) unless: it is a JSON object of
//   at most kMaxRecordBytes, its three maps are non-empty objects,
//   "StageCurrent" is among the integers, every integer is a whole number in
//   the int range, every float a finite number, every text a text (or null)
//   of at most kMaxTextBytes, and there are at most kMaxKeys keys. Keys that
//   match none of the record's key patterns (for their kind) are dropped and
//   logged; keys of other builds that match a pattern are kept.
// - ForceData replaces the store in one atomic write (ReplacePrefs): every
//   stored key that matches a record pattern gives way to the record's keys;
//   every other key (the device keys) stays. True when it landed; otherwise
//   the store is exactly as before.
// Frame loop only.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

enum class BackupKind { Int, Float, String };

struct BackupStruct {
    static constexpr size_t kMaxRecordBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxKeys = 20000;
    static constexpr size_t kMaxKeyBytes = 128;
    static constexpr size_t kMaxTextBytes = 256 * 1024;

    std::vector<std::pair<std::string, int>> keysInt;
    std::vector<std::pair<std::string, float>> keysFloat;
    std::vector<std::pair<std::string, std::optional<std::string>>> keysString;

    // The offer boards whose keys the record carries, in order.
    static const std::vector<std::string>& GetBoardSales();
    // Whether a key of that kind belongs to the record (by its patterns).
    static bool IsRecordKey(std::string_view key, BackupKind kind);

    void LoadData();
    [[nodiscard]] bool ForceData() const;

    nlohmann::ordered_json ToJson() const;
    static std::optional<BackupStruct> Parse(std::string_view text, std::string_view place);
};

} // namespace lw
