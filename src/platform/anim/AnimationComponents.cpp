#include "platform/Templates.h"

namespace lw {

void RegisterAnimationComponents() {}

} // namespace lw
