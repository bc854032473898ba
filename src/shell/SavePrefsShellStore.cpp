#include "shell/SavePrefsShellStore.h"

#include "data/SavePrefs.h"
#include "shell/IShellStore.h"

namespace lw {
namespace {

class SavePrefsShellStore final : public IShellStore {
public:
    float GetFloat(std::string_view key, float valueDefault) override { return SavePrefs::GetFloat(key, valueDefault); }
    void SetFloat(std::string_view key, float value) override { SavePrefs::SetFloat(key, value); }
};

} // namespace

void InstallSavePrefsShellStore() {
    static SavePrefsShellStore store;
    SetShellStore(&store);
}

} // namespace lw
