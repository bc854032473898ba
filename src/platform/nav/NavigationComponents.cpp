#include "platform/Templates.h"

namespace lw {

void RegisterNavigationComponents() {}

} // namespace lw
