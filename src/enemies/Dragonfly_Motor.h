#pragma once
// The dragonfly's walk: the enemy motor's, standing while its
// transformation plays.

#include "enemies/Enemy_Motor.h"

namespace lw {

class Dragonfly_Transform;

class Dragonfly_Motor : public Enemy_Motor {
public:
    Handle<Dragonfly_Transform> dragonfly_Transform;

    float speedMultiply() const override;
    void Awake() override;

    static void Reflect(Fields<Dragonfly_Motor>&) {}
};

} // namespace lw
