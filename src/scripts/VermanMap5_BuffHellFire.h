#pragma once
// The Verman of map 5's hell fire on the units around him.
//
// Contract
// - Action keeps the units found within 7 of him (its layerOpponent, any
//   movement kind, best first) and, with at least one, plays
//   stateBuffHellFire once on track 1.
// - Each event of stateBuffHellFire gives the first five units kept 5 s of
//   hell fire (IHellFire::HellFire), those gone or without hell fire
//   skipped: the units found by Action, not those around at the event.
// Frame loop only; allocates nothing once it has woken.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "scripts/IVermanSkill.h"

#include <string>
#include <vector>

namespace lw {

class VermanMap5_BuffHellFire final : public VermanMap5_Skill {
public:
    static constexpr float kHellFireTime = 5;
    static constexpr size_t kMaxTargets = 5;

    std::string stateBuffHellFire;
    std::vector<ObjectHandle> targets;

    bool Action() override;

    void Awake() override;

    static void Reflect(Fields<VermanMap5_BuffHellFire>& f) {
        ReflectBase(f);
        f.Field("stateBuffHellFire", &VermanMap5_BuffHellFire::stateBuffHellFire);
    }

protected:
    const std::string& skillState() const override { return stateBuffHellFire; }
    void OnSkillEvent() override;
};

} // namespace lw
