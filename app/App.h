#pragma once
// The lanewarden command line: parses the options and runs the game.
// Returns the process exit code (2 for a bad command line).

namespace lw {
int RunApp(int argc, char** argv);
}
