/*
 * Holds one pointer to the meta-game services for the whole process and answers with a built-in
 * object while that pointer is null.
 */
#include "data/IMetaServices.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

class MetaServicesStandIn final : public IMetaServices {};

MetaServicesStandIn& StandIn() {
    static MetaServicesStandIn s;
    return s;
}

// Returns the pointer by reference so that SetMetaServices can assign through it.
IMetaServices*& Installed() {
    static IMetaServices* services = nullptr;
    return services;
}

} // namespace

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
