#include "data/IShellServices.h"

#include "platform/EventLog.h"
#include "shell/LanguageManager.h"
#include "shell/TextFormat.h"
#include "shell/TextIcon.h"

namespace lw {
namespace {

class DefaultShellServices final : public IShellServices {
public:
    std::string GetText(std::string_view key) override { return LanguageManager::GetText(key); }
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

IShellServices*& Installed() {
    static IShellServices* services = nullptr;
    return services;
}

} // namespace

std::string IShellServices::GetTextFormat(std::string_view key, const std::vector<std::string>& args) {
    return TextFormat::Format(GetText(key), args);
}

std::string IShellServices::IconTag(std::string_view spriteName) {
    return TextIcon::Tag(spriteName);
}

IShellServices& ShellServices() {
    IShellServices* s = Installed();
    return s ? *s : Default();
}

void SetShellServices(IShellServices* services) {
    Installed() = services;
}

} // namespace lw
