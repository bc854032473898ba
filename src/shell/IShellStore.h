#pragma once
// Where the shell keeps its stored numbers (the sound and music volumes).
//
// The player data's store facade, which scrambles stored numbers, lives
// above the shell; it installs itself here at start-up. Until then, and in
// tests that install nothing, numbers go plain to the platform store under
// their own keys, which the facade reads back as legacy plain numbers.
// Frame loop only.

#include <string_view>

namespace lw {

class IShellStore {
public:
    virtual ~IShellStore() = default;
    virtual float GetFloat(std::string_view key, float valueDefault) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
};

IShellStore& ShellStore();
// Installs a store (not owned; null restores the plain platform store).
void SetShellStore(IShellStore* store);

} // namespace lw
