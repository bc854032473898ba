#pragma once
// The information panel's data of an enemy: its current numbers (damage,
// attacks per second, range, max hp) with its definition's small icon,
// localised name and description. A tap on the enemy opens the panel and
// chooses the enemy as target (Enemy_SelectTarget::Tapped).

#include "battle/hud/Character_Infomation.h"

namespace lw {

class EnemyDatabase;

class Enemy_Infomation : public Character_Infomation {
public:
    // Taken from Enemy_Data when the object wakes.
    const EnemyDatabase* database = nullptr;

    CharacterInfo GetInformation() const override;
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
};

} // namespace lw
