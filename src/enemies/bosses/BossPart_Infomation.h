#pragma once
// The information panel's data of a boss's part (an Eyestone part, a
// tentacle, the dragon, Pinett): the part's numbers as any unit's, its
// `icon`, its localised `partName`, and its current and maximum hp, which
// the panel shows with its bar.
//
// Contract
// - `part` is the unit it tells about; empty, the object it sits on (a hit
//   box standing for a part names the part). Its Base_Data gives the
//   numbers, its Base_Healthy the hp.
// - A tap opens the panel only while the part lives and is visible (none of
//   its IVisible components hides it): a hidden or dead part shows nothing.
// Frame loop only.

#include "battle/hud/Character_Infomation.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Base_Healthy;

class BossPart_Infomation final : public Character_Infomation {
public:
    std::string partName;
    std::string icon;
    ObjectHandle part;
    Handle<Base_Healthy> healthy;

    // Alive and not hidden: a tap shows the panel.
    bool Shown() const;
    CharacterInfo GetInformation() const override;
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;

    static void Reflect(Fields<BossPart_Infomation>& f) {
        f.Field("partName", &BossPart_Infomation::partName)
            .Field("icon", &BossPart_Infomation::icon)
            .Field("part", &BossPart_Infomation::part);
    }
};

} // namespace lw
