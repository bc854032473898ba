#pragma once
// What the shell's screens ask of the player's online records: the picture
// of an avatar code and the restore of the cloud backup. The online layer
// installs the real records at start-up; until then (and in tests that
// install nothing) a stand-in answers: built-in avatar codes give their
// sprite of "SpriteAssets", other codes none, and a restore fails.
//
// Contract
// - GetIcon calls back exactly once with the sprite's name, or none (keep
//   the default picture); at once when the answer is known without a
//   download, else on a later frame.
// - Recover calls back exactly once, on the frame loop, with whether the
//   store was replaced by the cloud's backup.
// Frame loop only.

#include <functional>
#include <optional>
#include <string>

namespace lw {

class IPlayerRecords {
public:
    virtual ~IPlayerRecords() = default;

    virtual void GetIcon(int countryCode, std::function<void(std::optional<std::string> sprite)> done);
    virtual void Recover(std::function<void(bool restored)> done);

    // The sprite of a built-in avatar code; none for other codes or a missing tag.
    static std::optional<std::string> BuiltInIcon(int countryCode);
};

IPlayerRecords& PlayerRecords();
// Installs the records (not owned; null restores the stand-in).
void SetPlayerRecords(IPlayerRecords* records);

} // namespace lw
