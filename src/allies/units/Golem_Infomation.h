#pragma once
// What the information panel shows of a walking golem: its `avatar`, its
// `golemName` and the localised "golem_describe" (English "Giants from the
// Promised Land"), with the golem's own figures (Character_Infomation).

#include "battle/hud/Character_Infomation.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Golem_Infomation : public Character_Infomation {
public:
    static constexpr const char* kDescribe = "golem_describe";

    std::string avatar;
    std::string golemName;

    CharacterInfo GetInformation() const override;

    static void Reflect(Fields<Golem_Infomation>& f) {
        f.Field("avatar", &Golem_Infomation::avatar).Field("golemName", &Golem_Infomation::golemName);
    }
};

} // namespace lw
