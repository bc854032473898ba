#pragma once
// Puts the shell's stored numbers (the sound and music volumes) through the
// scrambling store. Installed once at start-up, before any scene is built.

namespace lw {

void InstallSavePrefsShellStore();

} // namespace lw
