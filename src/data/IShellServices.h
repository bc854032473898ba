#pragma once
// What the game data asks of the app shell: localised texts, inline icon
// tags, and the not-enough-currency notices. By default texts come from
// LanguageManager, patterns are filled by TextFormat and icon tags come from
// TextIcon; the notices are recorded in the event log as "service_call"
// events until the shell's notice popups are installed. Tests install fakes.

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class IShellServices {
public:
    virtual ~IShellServices() = default;

    // The localised text of `key` in the chosen language.
    virtual std::string GetText(std::string_view key) = 0;
    // GetText(key) used as a pattern of TextFormat: each "{n}" with n below
    // the number of arguments becomes argument n, everything else stays.
    virtual std::string GetTextFormat(std::string_view key, const std::vector<std::string>& args);
    // The rich-text inline sprite tag of an icon ("gem", "crystal", "gold", ...).
    virtual std::string IconTag(std::string_view spriteName);

    // The confirm popups whose OK opens the shop on its gem or crystal tab.
    virtual void PushNoticeNotEnoughGem() = 0;
    virtual void PushNoticeNotEnoughCrystal() = 0;
};

IShellServices& ShellServices();
// Installs the shell's services (not owned; null restores the default).
void SetShellServices(IShellServices* services);

} // namespace lw
