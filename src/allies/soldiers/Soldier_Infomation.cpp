/*
 * Takes the base panel's figures and overwrites icon, name and description with the soldier's own.
 */
#include "allies/soldiers/Soldier_Infomation.h"

namespace lw {

CharacterInfo Soldier_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    info.icon = avatar;
    info.name = "Trooper";
    info.describe = "Brave soldiers";
    return info;
}

} // namespace lw
