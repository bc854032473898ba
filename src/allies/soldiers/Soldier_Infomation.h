#pragma once
// The information panel of a barracks soldier: the figures of its current
// stats with the icon `avatar`, the name "Trooper" and "Brave soldiers".

#include "battle/hud/Character_Infomation.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Soldier_Infomation final : public Character_Infomation {
public:
    std::string avatar;

    CharacterInfo GetInformation() const override;

    static void Reflect(Fields<Soldier_Infomation>& f) { f.Field("avatar", &Soldier_Infomation::avatar); }
};

} // namespace lw
