/*
 * Builds the outside addresses from the settings, and the feedback mail from app, device and
 * player data. Most functions return one setting unchanged, while linkGame and GetLinkMail
 * assemble theirs. For the mail, MailSubject and MailBody give plain text, which GetLinkMail
 * encodes as a whole before joining it to the recipients.
 */
#include "shell/Link.h"

#include "data/GameDatas.h"
#include "data/GameSettings.h"
#include "platform/services/AppInfo.h"
#include "shell/LanguageManager.h"

namespace lw {

std::string Link::linkGame() {
    const GameSettings& s = GameSettings::instance();
    // Only the id is encoded; linkStore goes in as it stands and must not already carry a query.
    return s.linkStore + "?id=" + PercentEncode(s.applicationId);
}

std::string Link::linkPrivacy() {
    return GameSettings::instance().linkPrivacy;
}

std::string Link::fanpageSocial() {
    return GameSettings::instance().linkCommunity;
}

std::string Link::groupSocial() {
    // The same setting as fanpageSocial, so a change of linkCommunity moves both.
    return GameSettings::instance().linkCommunity;
}

std::string Link::urlMarrowgate5() {
    return GameSettings::instance().urlMarrowgate5;
}

std::string Link::urlEmberline() {
    return GameSettings::instance().urlEmberline;
}

std::string Link::urlQuorra2() {
    return GameSettings::instance().urlQuorra2;
}

std::string Link::MailSubject(std::string_view topic) {
    return AppInfo::Current().productName + " - " + std::string(topic);
}

std::string Link::MailBody() {
    const AppInfo& app = AppInfo::Current();
    // Adds no line break, so the entries run on: " - Device: X - Platform: Y". A player without an
    // ID leaves the value after "ID: " empty.
    auto line = [](const char* label, const std::string& value) { return std::string(" - ") + label + ": " + value; };
    return line("Device", app.deviceName) + line("Platform", app.platform) +
           line("Language", LanguageManager::SystemLanguage()) + line("Ver", app.version) +
           line("ID", GameDatas::playerID().value_or("")) + line("Map", std::to_string(GameDatas::StageCurrent())) +
           " - Your feedback: [Please write your feedback after this section]";
}

std::string Link::GetLinkMail(std::string_view topic) {
    std::string recipients;
    for (const std::string& mail : GameSettings::instance().feedbackMails) {
        if (!recipients.empty())
            recipients += ";";
        // "@" is kept so that the address stays in its usual form; the ";" between recipients is
        // added outside the encoding.
        recipients += PercentEncode(mail, "@");
    }
    return "mailto:" + recipients + "?subject=" + PercentEncode(MailSubject(topic)) +
           "&body=" + PercentEncode(MailBody());
}

std::string Link::PercentEncode(std::string_view text, std::string_view keep) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that bytes above 127 give a valid index into kHex. A space (0x20)
    // becomes "%20", and a UTF-8 character is encoded byte by byte.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~' || keep.find(char(c)) != std::string_view::npos;
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace lw
