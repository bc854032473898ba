#pragma once
// What the game data asks of the meta-game screens: the filling of the
// new-hero board. Installed by the menu code at start-up; until then a
// stand-in answers with the default below, which records each call in the
// event log ("service_call"), so an installed service overrides only what it
// owns.

#include "data/HeroID.h"

namespace lw {

class IMetaServices {
public:
    virtual ~IMetaServices() = default;

    // Fills the open new-hero board "BoardIntroduceHero" with the hero.
    virtual void SetupBoardIntroduceHero(HeroID heroID);
};

IMetaServices& MetaServices();
// Installs the meta-game services (not owned; null restores the stand-in).
void SetMetaServices(IMetaServices* services);

} // namespace lw
