#include "app/App.h"

namespace lw {
int RunApp(int, char**) { return 0; }
} // namespace lw
