#pragma once
// Every outside address the game opens. The addresses are settings
// (GameSettings); open them with OpenUrl (platform/render/Links.h), which
// runs no shell.

#include <string>
#include <string_view>

namespace lw {

class Link {
public:
    // This app's store page: linkStore + "?id=" + applicationId.
    static std::string linkGame();
    static std::string linkPrivacy();
    static std::string fanpageSocial();
    static std::string groupSocial();
    static std::string urlMarrowgate5();
    static std::string urlEmberline();
    static std::string urlQuorra2();

    // The feedback mail "mailto:<recipients>?subject=<s>&body=<b>": the
    // recipients joined by ";", the subject "<product> - <topic>", the body
    // the lines " - Device: ..", " - Platform: ..", " - Language: ..",
    // " - Ver: ..", " - ID: ..", " - Map: .." and the feedback line. Subject
    // and body are percent-encoded (RFC 6068), so device and player names
    // cannot break or change the link.
    static std::string GetLinkMail(std::string_view topic);
    // The mail's subject and body before encoding.
    static std::string MailSubject(std::string_view topic);
    static std::string MailBody();

    // Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) and
    // those of `keep` as %XX.
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});
};

} // namespace lw
