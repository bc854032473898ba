#include "shell/SavePrefsShellStore.h"
#include "data/SavePrefs.h"
#include "platform/PrefStore.h"
#include "shell/IShellStore.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// The volumes the shell stores go through the scrambler once the data layer is installed.
TEST(SavePrefsShellStore, ShellNumbersAreScrambled) {
    SetPrefs(MakeMemoryPrefStore());
    InstallSavePrefsShellStore();
    ShellStore().SetFloat("VolumeSound", 0.25f);
    EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound", 1), 0.25f);
    EXPECT_FLOAT_EQ(ShellStore().GetFloat("VolumeSound", 1), 0.25f);
    EXPECT_FALSE(Prefs().HasKey("VolumeSound")); // only the scrambled entry is written
    SetShellStore(nullptr);
    SetPrefs(nullptr);
}

} // namespace
} // namespace lw
