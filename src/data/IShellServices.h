#pragma once
// What the game data asks of the app shell: localised texts, inline icon
// tags, the not-enough-currency notices, the scene's board registry, the
// active scene and static sounds. The shell installs the real services when
// its scenes are registered (GameShellServices). Until then a plain stand-in
// answers: a text reads as its key, patterns are filled by TextFormat, icon
// tags come from TextIcon, there is no board registry (no board opens, none
// is open), the scene is the scene manager's active one, and notices, board
// openings and sounds are recorded in the event log as "service_call"
// events. Tests install fakes.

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

    // Opens a board of the scene's board registry; false when the registry
    // has no board of that name (the player then sees the "comingSoon"
    // notice) or the scene has no registry.
    virtual bool OpenAndReturnBoard(std::string_view boardName);
    // The board is registered and open; false without a registry.
    virtual bool IsBoardOpening(std::string_view boardName);
    // The name of the active scene ("GameStart", "GameMenu", "GamePlay").
    virtual std::string sceneCurrent();
    // Plays a sound by key, not tied to a scene object.
    virtual void PlaySoundStatic(std::string_view soundKey);

    // The confirm popups whose OK opens the shop on its gem or crystal tab.
    virtual void PushNoticeNotEnoughGem() = 0;
    virtual void PushNoticeNotEnoughCrystal() = 0;
};

IShellServices& ShellServices();
// Installs the shell's services (not owned; null restores the default).
void SetShellServices(IShellServices* services);

} // namespace lw
