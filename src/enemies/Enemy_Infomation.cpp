/*
 * Fills the information panel for an enemy by laying its definition's icon and texts over the
 * numbers the base class gathers. Without an Enemy_Data or a definition the base's result is
 * returned unchanged. Taps go to the handler shared with Enemy_SelectTarget.
 */
#include "enemies/Enemy_Infomation.h"

#include "data/EnemyDatabase.h"
#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_SelectTarget.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_Infomation::Awake() {
    Character_Infomation::Awake();
    if (const Enemy_Data* d = gameObject()->GetComponent<Enemy_Data>())
        database = d->database;
}

CharacterInfo Enemy_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    if (const EnemyDatabase* d = database) {
        info.icon = d->smallIcon;
        info.name = d->enemyName();
        info.describe = d->enemyDescribe();
    }
    return info;
}

void Enemy_Infomation::OnPointerClick(PointerEventData&) {
    Enemy_SelectTarget::Tapped(gameObject());
}

} // namespace lw
