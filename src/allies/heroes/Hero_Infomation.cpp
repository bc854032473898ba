/*
 * Fills the character panel with the hero definition's icon, name and description; without a
 * definition the base values stay.
 */
#include "allies/heroes/Hero_Infomation.h"

#include "allies/heroes/Hero_Data.h"
#include "data/HeroDatabase.h"
#include "platform/GameObject.h"

namespace lw {

void Hero_Infomation::Start() {
    if (const Hero_Data* d = gameObject()->GetComponent<Hero_Data>())
        database = d->database;
}

CharacterInfo Hero_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    const HeroDatabase* d = database;
    // Start may not have run or found a definition yet, so it is looked up again, without being
    // stored.
    if (!d)
        if (const Hero_Data* data = gameObject()->GetComponent<Hero_Data>())
            d = data->database;
    if (d) {
        info.icon = d->avatar();
        info.name = d->heroName();
        info.describe = d->heroDescribe();
    }
    return info;
}

} // namespace lw
