#pragma once
// The snowman the ice tower's branch form raises beside its target: a small
// ally (its ally components: stats, health, melee attack, death and the
// timed life of Character_Life, so that snow units never pile up).
//
// - SetTarget(target, spot): the unit is placed at the spot and spawned
//   (ObjectInit::Init); stateApear plays once on track 1 and stateIdle is
//   queued after it, looping.
// - Knocked down it stops its own routines (SnowUnit).

#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/SnowUnit.h"

#include <string>

namespace lw {

class Snowman final : public SnowUnit {
public:
    std::string stateApear = "appear";
    std::string stateIdle = "idle";

    void SetTarget(GameObject* target, Vector3 spot);

    static void Reflect(Fields<Snowman>& f) {
        f.Field("stateApear", &Snowman::stateApear).Field("stateIdle", &Snowman::stateIdle);
    }
};

} // namespace lw
