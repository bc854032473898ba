#pragma once
// The servant's skill: once the first wave has been called it earns battle
// gold at a fixed period.
//
// Contract
// - Init (every spawn, while active) starts a routine: wait until the
//   current wave number is above 0; then repeat: wait timeLoad() s of game
//   time (timeGoldProduction of its stats); while the servant lives,
//   Action(): `stateUnbent` once on track 1.
// - At each event of that animation ProductGold(): `goldUnbent` shows (for
//   a moment) and the battle gold grows by gold() (goldProduction)
//   ("pet_skill" servant, "gold").
// - action(): the gold animation plays on track 1 (the servant's attack
//   waits meanwhile).

#include "allies/pets/Pet_Skill.h"
#include "battle/core/IObjectInit.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Servant_Action : public Pet_Skill, public IObjectInit {
public:
    static constexpr float kGoldShown = 1;

    std::string stateUnbent;
    ObjectHandle goldUnbent;
    Handle<Base_Healthy> base_Healthy;

    const std::string& skillState() const override { return stateUnbent; }
    bool action() const { return IsPlaying(1); }
    float timeLoad() const;
    int gold() const;
    void Action();
    void ProductGold();
    void Init() override;

    void Awake() override;

    static void Reflect(Fields<Servant_Action>& f) {
        f.Field("stateUnbent", &Servant_Action::stateUnbent).Field("goldUnbent", &Servant_Action::goldUnbent);
    }

protected:
    void OnSkillEvent() override { ProductGold(); }

private:
    Routine IEAction();
};

} // namespace lw
