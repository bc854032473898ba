#pragma once
// The menu's profile header: the player's name, "VIP <level>" and a bar of
// the level's points (points / points needed for the level; full when the
// level needs none). Set when it starts and again on PlayerNameChanged,
// VIPLevelChanged and PlayerExpCurrentChanged.
//
// It reads the player's own record from the stored values. The flag avatar
// of the online profile is not part of this header yet.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <any>

namespace lw {

class SortProfile final : public Component {
public:
    Handle<Text> nameText;
    Handle<Text> levelText;
    Handle<Slider> process;

    void Setup();
    void OnProfileChanged(const std::any& argument);

    void Start() override;

    static void Reflect(Fields<SortProfile>& f) {
        f.Field("nameText", &SortProfile::nameText)
            .Field("levelText", &SortProfile::levelText)
            .Field("process", &SortProfile::process);
    }
};

} // namespace lw
