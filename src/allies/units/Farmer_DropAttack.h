#pragma once
// The farmer's landing smash: at every skeleton event of its landing
// animation `stateDrop`, every opponent within 1 of the farmer (measured as
// every target range is, Base_FindTarget) takes 20000 once, a new hit per
// victim with this component as taker; then `sound` plays, also when
// nothing was hit. Any movement kind is hit.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class BaseAnimate;
class Damager;

class Farmer_DropAttack : public Base_FindTarget {
public:
    static constexpr float kRange = 1;
    static constexpr float kDamage = 20000;

    std::string stateDrop;
    std::string sound;
    Handle<BaseAnimate> animate;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    Damager damager() const;

    void OnEvent(std::string_view animation);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Farmer_DropAttack>& f) {
        ReflectBase(f);
        f.Field("stateDrop", &Farmer_DropAttack::stateDrop).Field("sound", &Farmer_DropAttack::sound);
    }
};

} // namespace lw
