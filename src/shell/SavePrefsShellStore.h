#pragma once
// Puts the shell's stored numbers (the sound and music volumes) through the
// scrambling store. Installed once at start-up, before any scene is built.
// The numbers are read from memory once read: a write goes through to the
// store at once and is read back from it; the numbers are read afresh from
// a store put in place of the player's (SetPrefs) and after an installation.

namespace lw {

void InstallSavePrefsShellStore();

} // namespace lw
