/*
 * Lays a golem's own picture and name over the base figures and looks its text up at each call.
 */
#include "allies/units/Golem_Infomation.h"

#include "shell/LanguageManager.h"

namespace lw {

CharacterInfo Golem_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    info.icon = avatar;
    info.name = golemName;
    info.describe = LanguageManager::GetText(kDescribe);
    return info;
}

} // namespace lw
