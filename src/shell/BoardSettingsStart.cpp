/*
 * Hands the privacy link to the platform's URL opener.
 */
#include "shell/BoardSettingsStart.h"

#include "platform/render/Links.h"
#include "shell/Link.h"

namespace lw {

void BoardSettingsStart::OpenPrivacyPolicy() {
    OpenUrl(Link::linkPrivacy());
}

} // namespace lw
