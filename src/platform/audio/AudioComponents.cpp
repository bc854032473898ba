#include "platform/Templates.h"

namespace lw {

void RegisterAudioComponents() {}

} // namespace lw
