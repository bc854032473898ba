#pragma once
// What several offer boards share: showing a hero with its skills, and
// leading from an offer to the hero or tower board.
//
// - SaleHeroShow::Show(hero): the large preview in `icon`, the name in
//   `titleText`, the main skill and intrinsic skill i + 1 in row i; none
//   clears the name and preview and leaves the rows.
// - ShowGiftCells(packs, pool, source, parent): hides every cell of the
//   pool, then shows each pack's gift on a cell taken from it (a copy of
//   `source` when none is free) under `parent`, at scale 1 and position 0.
// - OpenBoardHeroOn(hero): opens "BoardHero" and selects the hero there;
//   OpenBoardHeroOnPet(pet): its pets tab (3) scrolled to the pet;
//   OpenBoardHeroOnEquipment(hero): the hero on its equipment tab;
//   OpenBoardTowerOn(tower): "BoardTower" with the tower selected. Each does
//   nothing more than open when the board lacks the part.
// Frame loop only.

#include "data/HeroID.h"
#include "data/PetID.h"
#include "data/TowerID.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/HeroSkillDescribe.h"

#include <vector>

namespace lw {

class GiftPack;
class HeroDatabase;

struct SaleHeroShow {
    Handle<GameObjectRenderer> icon;
    Handle<Text> titleText;
    Handle<HeroSkillDescribe> mainSkill;
    std::vector<Handle<HeroSkillDescribe>> intrinsicSkills;

    void Show(const HeroDatabase* hero) const;
};

void ShowGiftCells(const std::vector<GiftPack>& packs, std::vector<ObjectHandle>& pool, GameObject* source,
                   GameObject* parent);
void OpenBoardHeroOn(HeroID hero);
void OpenBoardHeroOnPet(PetID pet);
void OpenBoardHeroOnEquipment(HeroID hero);
void OpenBoardTowerOn(TowerID tower);

// "{crystal icon} {price}".
std::string CrystalPriceText(int price);

} // namespace lw
