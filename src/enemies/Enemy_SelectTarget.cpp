/*
 * Lets a tap choose an enemy as the common target and shows or hides its mark. Tapped hands the
 * choice to TargetManager, while Select only switches the mark.
 */
#include "enemies/Enemy_SelectTarget.h"

#include "battle/core/ICharacterInfomation.h"
#include "battle/core/TargetManager.h"
#include "battle/hud/CharacterInformation.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_SelectTarget::Select(bool value) {
    if (GameObject* mark = selectObj.Get())
        mark->SetActive(value);
}

void Enemy_SelectTarget::OnDestroyObject() {
    // Only the chosen enemy clears the choice; another one's despawn must leave it alone.
    if (TargetManager::target() == gameObject())
        TargetManager::Select(nullptr);
}

void Enemy_SelectTarget::OnPointerClick(PointerEventData&) {
    Tapped(gameObject());
}

void Enemy_SelectTarget::Tapped(GameObject* enemy) {
    if (!enemy)
        return;
    // An enemy without this component cannot be chosen, but its panel can still open.
    if (enemy->GetComponent<Enemy_SelectTarget>())
        TargetManager::Select(enemy);
    if (const ICharacterInfomation* info = enemy->GetComponent<ICharacterInfomation>())
        CharacterInformation::ShowInfo(*info);
}

} // namespace lw
