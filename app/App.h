#pragma once
// The lanewarden command line: parses the options and runs the game.
// Returns the process exit code (2 for a bad command line).

namespace lw {
int RunApp(int argc, char** argv);

// A developer build (the CMake option LW_DEVELOPER, on unless a release is
// built): a windowed run carries the in-game log console. Headless runs
// leave it out, so that it catches no scripted tap and shows in no capture.
bool IsDeveloperBuild();
// Makes the console once the first scene has loaded (developer builds).
void InstallDeveloperTools();
} // namespace lw
