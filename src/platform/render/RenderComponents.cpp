#include "platform/Templates.h"

namespace lw {

void RegisterRenderComponents() {}

} // namespace lw
