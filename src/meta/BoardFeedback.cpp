/*
 * Turns a topic into a mail link and opens it.
 */
#include "meta/BoardFeedback.h"

#include "platform/render/Links.h"
#include "shell/Link.h"

namespace lw {

void BoardFeedback::SendMail(const std::string& topic) {
    OpenUrl(Link::GetLinkMail(topic));
}

} // namespace lw
