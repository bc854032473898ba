#pragma once
// The menu's profile header: the player's avatar, name, "VIP <level>" and a
// bar of the level's points (points / points needed for the level; full
// when the level needs none). Set when it starts and again on
// PlayerNameChanged, VIPLevelChanged and PlayerExpCurrentChanged; the avatar
// follows NationalChanged.
//
// It reads the player's own record from the stored values. The name is
// drawn exactly as typed (its tags escaped).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ProfileAvatar.h"

#include <any>

namespace lw {

class SortProfile final : public Component {
public:
    Handle<Text> nameText;
    Handle<Text> levelText;
    Handle<Slider> process;
    Handle<ProfileAvatar> avatar;

    void Setup();
    void OnProfileChanged(const std::any& argument);
    void OnNationalChanged(const std::any& argument);

    void Start() override;

    static void Reflect(Fields<SortProfile>& f) {
        f.Field("nameText", &SortProfile::nameText)
            .Field("levelText", &SortProfile::levelText)
            .Field("process", &SortProfile::process)
            .Field("avatar", &SortProfile::avatar);
    }
};

} // namespace lw
