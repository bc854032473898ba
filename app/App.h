#pragma once
// The lanewarden command line: parses the options and runs the game.
// Returns the process exit code (2 for a bad command line).

namespace lw {
int RunApp(int argc, char** argv);
// Registers every component type of the game, so that its templates can be
// checked (`content-check` calls it first; the game registers the same types
// as it starts).
void RegisterGameComponents();
} // namespace lw
