#pragma once
// The level object of a barracks: it does not shoot (the tower attack finds
// it as its level's element and its Attack does nothing); Action() plays
// the door animation when a soldier walks out: stateAction once on track 1,
// then an empty animation with a 0.2 s mix after its length.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/TowerElement_Attack.h"

#include <string>

namespace lw {

class BaseAnimate;

class TowerTrooperElement_Action : public TowerElement_Attack {
public:
    static constexpr float kMixOut = 0.2f;

    std::string stateAction;
    Handle<BaseAnimate> skeletonAnimation;

    void Attack(GameObject*) override {}
    void Action();

    void Awake() override;

    static void Reflect(Fields<TowerTrooperElement_Action>& f) {
        f.Field("stateAction", &TowerTrooperElement_Action::stateAction);
    }
};

} // namespace lw
