#include "platform/Templates.h"

namespace lw {

void RegisterUIComponents() {}

} // namespace lw
