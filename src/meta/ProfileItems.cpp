/*
 * Draws single hero, pet and tower entries of a profile. Each Setup looks up the definition by id,
 * takes a sprite name from it and hands it to small helpers that skip unset handles. Without a
 * definition the sprite name is empty, while the lock state still comes from the profile.
 */
#include "meta/ProfileItems.h"

#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {
namespace {

void ProfileItemShow(const ObjectHandle& object, bool shown) {
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

void ProfileItemIcon(const Handle<Image>& icon, const std::string& sprite, bool unlocked) {
    if (Image* img = icon.Get()) {
        img->sprite = sprite;
        // Both cases are written because a row may be reused: one that last showed a locked entry
        // must lose the effect when it shows an unlocked one.
        img->effectAmount = unlocked ? 0.f : 1.f;
    }
}

void ProfileItemLevel(const Handle<Text>& text, int level) {
    if (Text* t = text.Get())
        t->text = "Lv." + std::to_string(level);
}

} // namespace

void HeroProfileItem::Setup(const HeroProfile& hero) {
    const HeroDatabase* definition = ResourcesData::GetHeroDatabase(hero.heroID);
    std::string sprite;
    // The skin index comes from the profile, so both ends are checked. With 3 avatars, 0 to 2 give
    // a sprite, while -1 or 3 leaves it empty.
    if (definition && hero.skinIndex >= 0 && size_t(hero.skinIndex) < definition->avatars.size())
        sprite = definition->avatars[size_t(hero.skinIndex)];
    ProfileItemIcon(icon, sprite, hero.unlocked);
    ProfileItemLevel(levelText, hero.level);
    ProfileItemShow(levelObj, hero.unlocked);
    ProfileItemShow(lockObj, !hero.unlocked);
}

void PetProfileItem::Setup(const PetProfile& pet) {
    const PetDatabase* definition = ResourcesData::GetPetDatabase(pet.petID);
    ProfileItemIcon(icon, definition ? definition->largeImage : std::string(), pet.unlocked);
    ProfileItemLevel(levelText, pet.level);
    ProfileItemShow(levelObj, pet.unlocked);
    ProfileItemShow(lockObj, !pet.unlocked);
}

void TowerProfileItem::Setup(const TowerProfile& tower) {
    const TowerDatabase* definition = ResourcesData::GetTowerDatabase(tower.towerID);
    ProfileItemIcon(icon, definition ? definition->icon : std::string(), tower.unlocked);
    ProfileItemShow(lockedObj, !tower.unlocked);
}

} // namespace lw
