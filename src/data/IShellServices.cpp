#include "data/IShellServices.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

class ShellServicesStandIn final : public IShellServices {
public:
    std::string GetText(std::string_view key) override { return std::string(key); }
    void PushNoticeNotEnoughGem() override { Record("PushNoticeNotEnoughGem"); }
    void PushNoticeNotEnoughCrystal() override { Record("PushNoticeNotEnoughCrystal"); }

private:
    static void Record(const char* call) {
        EventLog::Record("service_call", {{"service", "GameNotice"}, {"call", call}});
    }
};

ShellServicesStandIn& StandIn() {
    static ShellServicesStandIn s;
    return s;
}

IShellServices*& Installed() {
    static IShellServices* services = nullptr;
    return services;
}

} // namespace

std::string IShellServices::GetTextFormat(std::string_view key, const std::vector<std::string>& args) {
    return FormatPattern(GetText(key), args);
}

std::string IShellServices::IconTag(std::string_view spriteName) {
    return "<sprite name=\"" + std::string(spriteName) + "\">";
}

std::string IShellServices::FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            bool digits = false;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 4) {
                n = n * 10 + size_t(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
                out += args[n];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i];
        ++i;
    }
    return out;
}

IShellServices& ShellServices() {
    IShellServices* s = Installed();
    return s ? *s : StandIn();
}

void SetShellServices(IShellServices* services) {
    Installed() = services;
}

} // namespace lw
