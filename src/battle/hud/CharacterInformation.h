#pragma once
// The HUD's unit information panel, opened by tapping a unit.
//
// Contract
// - Instance is the scene's panel from its Awake until destroyed; it hides
//   itself when it wakes.
// - ShowInfo(info) shows the panel: avatar, name, description, damage as
//   Extensions::GetDamageDisplay, attack speed and range with two decimals,
//   max hp as Extensions::GetHpDisplay. For a unit that tells its current
//   hp (hp >= 0) the hp reads "current/max" and `hpBar` shows, its `hpFill`
//   filled to current / max (0 to 1); `hpBar` hides for the others.
//   Nothing without a panel.
// - While shown, the next touch or click that begins anywhere hides it.
// Frame loop only.

#include "battle/core/ICharacterInfomation.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lw {

class CharacterInformation final : public Component {
public:
    static CharacterInformation* Instance();
    static void ShowInfo(const ICharacterInfomation& info);
    static void ShowInfo(const CharacterInfo& info);

    Handle<Image> avatar;
    Handle<Text> nameText;
    Handle<Text> describeText;
    Handle<Text> damageText;
    Handle<Text> speedAttackText;
    Handle<Text> rangeText;
    Handle<Text> hpText;
    ObjectHandle hpBar;
    Handle<Image> hpFill;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Fields<CharacterInformation>& f) {
        f.Field("avatar", &CharacterInformation::avatar)
            .Field("nameText", &CharacterInformation::nameText)
            .Field("describeText", &CharacterInformation::describeText)
            .Field("damageText", &CharacterInformation::damageText)
            .Field("speedAttackText", &CharacterInformation::speedAttackText)
            .Field("rangeText", &CharacterInformation::rangeText)
            .Field("hpText", &CharacterInformation::hpText)
            .Field("hpBar", &CharacterInformation::hpBar)
            .Field("hpFill", &CharacterInformation::hpFill);
    }

private:
    uint64_t m_shownFrame = 0;
};

} // namespace lw
