#pragma once
// The boards that introduce a new hero ("BoardIntroduceHero") and a new pet
// ("BoardIntroducePet"), in the menu and in the battle scene.
//
// BoardIntroduceHero contract
// - Setup(heroID): keeps the hero; the large animated preview in `icon`,
//   its name, its main skill and each intrinsic skill i (row i - 1) with
//   icon, name and description. A hero without a definition is logged and
//   the board keeps what it showed.
// - OnBegin: a board whose `heroID` the scene set shows that hero (the
//   battle's Andor introduction); OnClose does nothing.
// - ViewHero (its button in the menu): closes this board, then opens
//   "BoardHero" and selects the hero there. In a scene whose registry has
//   no hero board (the battle) it only closes.
//
// BoardIntroducePet contract
// - Setup(pet): keeps the pet; its large image and name.
// - Continue (its button in the menu): closes this board, opens "BoardHero"
//   on its pets tab (3) and scrolls its pet list to the pet; without a hero
//   board it only closes.
// Frame loop only.

#include "data/HeroID.h"
#include "data/PetID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/HeroSkillDescribe.h"
#include "shell/IBoard.h"
#include "shell/IBoardIntroducePet.h"

#include <vector>

namespace lw {

class PetDatabase;

class BoardIntroduceHero final : public Component, public IBoard {
public:
    static constexpr const char* kBoardHero = "BoardHero";

    Handle<GameObjectRenderer> icon;
    Handle<Text> titleText;
    Handle<HeroSkillDescribe> mainSkill;
    std::vector<Handle<HeroSkillDescribe>> intrinsicSkills;
    HeroID heroID = HeroID::none;

    void Setup(HeroID hero);
    void ViewHero();
    HeroID shownHero() const { return m_shown; }

    void OnBegin() override;
    void OnClose() override {}

    static void Reflect(Fields<BoardIntroduceHero>& f) {
        f.Field("icon", &BoardIntroduceHero::icon)
            .Field("titleText", &BoardIntroduceHero::titleText)
            .Field("mainSkill", &BoardIntroduceHero::mainSkill)
            .Field("intrinsicSkills", &BoardIntroduceHero::intrinsicSkills)
            .Field("heroID", &BoardIntroduceHero::heroID);
    }

private:
    HeroID m_shown = HeroID::none;
};

class BoardIntroducePet final : public Component, public IBoard, public IBoardIntroducePet {
public:
    Handle<Image> image;
    Handle<Text> petNameText;
    const PetDatabase* database = nullptr;

    void Setup(const PetDatabase* pet);
    void Setup(PetID pet) override;
    void Continue();

    void OnBegin() override {}
    void OnClose() override {}

    static void Reflect(Fields<BoardIntroducePet>& f) {
        f.Field("image", &BoardIntroducePet::image).Field("petNameText", &BoardIntroducePet::petNameText);
    }
};

} // namespace lw
