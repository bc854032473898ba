/*
 * Gives game data its texts, notices, boards and sounds through one replaceable service object.
 * ShellServices() picks the installed object or the local default at each call, and the base class
 * methods serve both: an installed shell inherits whichever of them it does not override.
 */
#include "data/IShellServices.h"

#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "platform/EventLog.h"
#include "platform/SceneManager.h"

namespace lw {
namespace {

class DefaultShellServices final : public IShellServices {
public:
    // No sheets below the shell: a text reads as its key.
    std::string GetText(std::string_view key) override { return std::string(key); }
    void PushNoticeNotEnoughGem() override { Record("PushNoticeNotEnoughGem"); }
    void PushNoticeNotEnoughCrystal() override { Record("PushNoticeNotEnoughCrystal"); }

private:
    static void Record(const char* call) {
        EventLog::Record("service_call", {{"service", "GameNotice"}, {"call", call}});
    }
};

DefaultShellServices& Default() {
    static DefaultShellServices s;
    return s;
}

IShellServices*& IShellServicesInstalled() {
    static IShellServices* services = nullptr;
    return services;
}

} // namespace

// GetText is virtual, so the pattern comes from the installed shell even when this body is
// inherited. With the default, the key itself is the pattern: "cost {0}" with the argument "5"
// gives "cost 5".
std::string IShellServices::GetTextFormat(std::string_view key, const std::vector<std::string>& args) {
    return TextFormat::Format(GetText(key), args);
}

std::string IShellServices::IconTag(std::string_view spriteName) {
    return TextIcon::Tag(spriteName);
}

// The request is recorded before false is returned, so the event log shows which board was asked
// for although none opened.
bool IShellServices::OpenAndReturnBoard(std::string_view boardName) {
    EventLog::Record("service_call",
                     {{"service", "Board_UIs"}, {"call", "OpenAndReturnBoard"}, {"board", std::string(boardName)}});
    return false;
}

bool IShellServices::IsBoardOpening(std::string_view) {
    return false;
}

std::string IShellServices::sceneCurrent() {
    return SceneManager::ActiveSceneName();
}

void IShellServices::PlaySoundStatic(std::string_view soundKey) {
    EventLog::Record("service_call",
                     {{"service", "AudioManager"}, {"call", "PlaySoundStatic"}, {"sound", std::string(soundKey)}});
}

IShellServices& ShellServices() {
    IShellServices* s = IShellServicesInstalled();
    return s ? *s : Default();
}

// The pointer is kept without ownership, so the object must stay alive until another one or null
// is set.
void SetShellServices(IShellServices* services) {
    IShellServicesInstalled() = services;
}

} // namespace lw
