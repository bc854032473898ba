#pragma once
// The other ice branch form's weapon: every timeLoadSnowman s (the loop of
// TowerIce_SnowAction) a snowman rises beside the tower's best target.
//
// Attack(target): the spot is the target's position + (0.5, 0, 0). On the
// walkable area (NavMesh) a pooled Snowman of snowmanSource is raised there
// (Snowman::SetTarget(target, spot)), logged as the tower's "snowman"
// action; off it nothing is raised, and the loop still waits the full
// timeLoadSnowman.

#include "platform/Templates.h"
#include "towers/TowerIce_SnowAction.h"

#include <string>

namespace lw {

class TowerIce_SnowmanAction final : public TowerIce_SnowAction {
public:
    static constexpr float kBeside = 0.5f;

    std::string snowmanSource;

    void Attack(GameObject* target) override;
    float timeAttack() const override;

    static void Reflect(Fields<TowerIce_SnowmanAction>& f) {
        f.Field("snowmanSource", &TowerIce_SnowmanAction::snowmanSource);
    }
};

} // namespace lw
