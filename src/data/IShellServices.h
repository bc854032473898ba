#pragma once
// What the game data asks of the app shell: localised texts, inline icon
// tags, and the not-enough-currency notices. Installed by the shell at
// start-up; until then a stand-in answers (texts are their keys, icon tags
// are the renderer's sprite tag, notices are recorded in the event log as
// "service_call" events).

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class IShellServices {
public:
    virtual ~IShellServices() = default;

    // The localised text of `key` in the chosen language.
    virtual std::string GetText(std::string_view key) = 0;
    // The localised text of `key` used as a pattern: each "{n}" with n below
    // the number of arguments becomes argument n; everything else stays as
    // it is, so a malformed pattern cannot fail.
    virtual std::string GetTextFormat(std::string_view key, const std::vector<std::string>& args);
    // The rich-text inline sprite tag of an icon ("gem", "crystal", "gold", ...).
    virtual std::string IconTag(std::string_view spriteName);

    // The confirm popups whose OK opens the shop on its gem or crystal tab.
    virtual void PushNoticeNotEnoughGem() = 0;
    virtual void PushNoticeNotEnoughCrystal() = 0;

    // The placeholder substitution of GetTextFormat.
    static std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);
};

IShellServices& ShellServices();
// Installs the shell's services (not owned; null restores the stand-in).
void SetShellServices(IShellServices* services);

} // namespace lw
