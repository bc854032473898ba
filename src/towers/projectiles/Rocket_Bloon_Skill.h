#pragma once
// A hero's skill rocket: it rises 3 units (its PointerMove), bursts in the
// air and splits into `split` arc rockets (RocketTwisted) that fall around
// the aimed point.
//
// Arming: damager, taker, Range, TypeTargets, LayerOpponent and split.
// Fire(point): remembers the point; turns its +y up and flies to its own
// position + (0, 3, 0), then Split.
// Split: the pooled burst at its position, "explosive_type2"; `split`
// pooled rockets of rocketSource from its position, each armed with
// damager, taker, Range, TypeTargets and LayerOpponent (and no bounce),
// fired at the point: the first exactly there, every other at the point +
// (0.5 rx, 0.5 ry, 0.5 ry), rx and ry game-random in [-Range, Range]; it
// switches itself off. A split of 0 bursts and fires nothing.
// Frame loop only.

#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "data/MovementType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Rocket_Bloon_Skill final : public Component, public ITaker {
public:
    static constexpr float kRise = 3;

    std::string rocketSource;
    std::string efxSource;
    float Range = 1;
    std::vector<MovementType> TypeTargets;
    uint32_t LayerOpponent = 0;
    int split = 0;
    Damager damager;
    Handle<PointerMove> pointerMove;
    Vector3 position{};

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    void Fire(Vector3 point);
    void Split();

    void Awake() override;

    static void Reflect(Fields<Rocket_Bloon_Skill>& f) {
        f.Field("rocketSource", &Rocket_Bloon_Skill::rocketSource)
            .Field("efxSource", &Rocket_Bloon_Skill::efxSource)
            .Field("pointerMove", &Rocket_Bloon_Skill::pointerMove);
    }

private:
    Handle<Component> m_taker;
};

} // namespace lw
