#pragma once
// Poseidon's black clouds on the tower points near it. After a first wait
// of 10 to 20 s of game time (uniform, game random), and again and again
// once it is alive: it clears `target` and searches within 5 on its
// layerOpponent (the tower points' layer); the first point found that
// holds a tower becomes the target (empty and locked points hold none).
// With a target it plays stateAttack once on track 1 and waits 10 to 20 s;
// without, it searches again after 0.5 s. Any event of stateAttack sends a
// pooled cloud of blackCloudSource (a template name) onto the target
// (BlackCloud::Attack), which shuts the point down. Poseidon walks and
// attacks meanwhile.

#include "enemies/EnemyTimedAction.h"

namespace lw {

class Poseidon_LockTowerAction final : public EnemyTimedAction {
public:
    static constexpr float kRange = 5;
    static constexpr float kWaitMin = 10;
    static constexpr float kWaitMax = 20;
    static constexpr float kWaitEmpty = 0.5f;

    std::string stateAttack;
    std::string blackCloudSource;
    ObjectHandle target;

    Poseidon_LockTowerAction() : EnemyTimedAction(kRange, 1) {}

    // Sends a cloud onto `target` (nothing without one).
    void Attack();

    static void Reflect(Fields<Poseidon_LockTowerAction>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &Poseidon_LockTowerAction::stateAttack)
            .Field("blackCloudSource", &Poseidon_LockTowerAction::blackCloudSource);
    }

protected:
    const std::string& actionState() const override { return stateAttack; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;
};

} // namespace lw
