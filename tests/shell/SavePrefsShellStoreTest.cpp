#include "shell/SavePrefsShellStore.h"
#include "data/SavePrefs.h"
#include "platform/PrefStore.h"
#include "shell/AudioManager.h"
#include "shell/IShellStore.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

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

// Every sound played reads the volume: it comes from memory, while a change
// through the settings is in the store at once and reads back at once, and
// another store put in place is read afresh.
TEST(SavePrefsShellStore, NumbersAreReadFromMemoryAndWrittenThrough) {
    SetPrefs(MakeMemoryPrefStore());
    InstallSavePrefsShellStore();
    AudioManager::SetVolumeSound(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.25f);
    test::AllocationCounter::Begin();
    float sum = 0;
    for (int i = 0; i < 100; ++i)
        sum += AudioManager::VolumeSound();
    EXPECT_EQ(test::AllocationCounter::End(), 0) << "a kept number is read without decoding the store";
    EXPECT_FLOAT_EQ(sum, 25.f);

    AudioManager::SetVolumeSound(0.6f);
    EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound", 1), 0.6f) << "written through";
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.6f) << "read back at once";
    AudioManager::SetVolumeMusic(0.1f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.1f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.6f);

    SetPrefs(MakeMemoryPrefStore());
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 1.f) << "another store is read afresh";
    SavePrefs::SetFloat("VolumeMusic", 0.4f);
    InstallSavePrefsShellStore();
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.4f) << "an installation reads afresh";

    // A restore replaces the store's contents in one batch, under the same store.
    PrefImage restored = SnapshotPrefs(Prefs());
    SetShellStore(nullptr);
    {
        SetPrefs(MakeMemoryPrefStore());
        SavePrefs::SetFloat("VolumeMusic", 0.9f);
        restored = SnapshotPrefs(Prefs());
        SetPrefs(MakeMemoryPrefStore());
        SavePrefs::SetFloat("VolumeMusic", 0.4f);
    }
    InstallSavePrefsShellStore();
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.4f);
    ASSERT_TRUE(ReplacePrefs(Prefs(), restored));
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.9f) << "a restored store is read afresh";
    SetShellStore(nullptr);
    SetPrefs(nullptr);
}

} // namespace
} // namespace lw
