#include "data/IMetaServices.h"

#include "data/SavePrefs.h"
#include "platform/EventLog.h"

namespace lw {
namespace {

class MetaServicesStandIn final : public IMetaServices {};

MetaServicesStandIn& StandIn() {
    static MetaServicesStandIn s;
    return s;
}

IMetaServices*& Installed() {
    static IMetaServices* services = nullptr;
    return services;
}

} // namespace

void IMetaServices::AddCountEarnGemQuest(int amount) {
    SavePrefs::SetInt("CountEarnGemQuest", SavePrefs::GetInt("CountEarnGemQuest", 0) + amount);
    EventLog::Record("service_call", {{"service", "QuestValue"}, {"call", "AddCountEarnGemQuest"}, {"amount", amount}});
}

void IMetaServices::SetupBoardIntroduceHero(HeroID heroID) {
    EventLog::Record("service_call",
                     {{"service", "BoardIntroduceHero"}, {"call", "Setup"}, {"heroID", std::string(EnumName(heroID))}});
}

IMetaServices& MetaServices() {
    IMetaServices* s = Installed();
    return s ? *s : StandIn();
}

void SetMetaServices(IMetaServices* services) {
    Installed() = services;
}

} // namespace lw
