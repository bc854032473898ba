#pragma once
// The status effects of a strong barracks soldier: no stun in the strong stance.

#include "battle/core/Base_Affect.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Soldier_StrongAction;

class Soldier_Strong_Affect final : public Base_Affect {
public:
    Handle<Soldier_StrongAction> strongAction;

    bool CanStun() const override;
    void Awake() override;

    static void Reflect(Fields<Soldier_Strong_Affect>& f) { ReflectBase(f); }
};

} // namespace lw
