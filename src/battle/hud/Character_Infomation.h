#pragma once
// What the battle's information panel shows of a tapped character: icon,
// name and description (empty here; subclasses fill them), damage, range
// and maximum hp of its current stats, attacks per second (1 / timeAttack,
// 0 for no reload). A tap on the character opens the panel with it.

#include "battle/core/ICharacterInfomation.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"

namespace lw {

class Base_Data;

class Character_Infomation : public Component, public ICharacterInfomation, public IPointerClickHandler {
public:
    Handle<Base_Data> base_Data;

    CharacterInfo GetInfo() const override { return GetInformation(); }
    virtual CharacterInfo GetInformation() const;
    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
};

} // namespace lw
