#pragma once
// Kamui's active skill: struck from where he stands onto the chosen point,
// it hurts the area and raises ten roots there.
//
// Contract
// - range 1; CanAction: alive (the base).
// - Action raises actionStart; the point gets its depth = y; the base step
//   (a refused use spends nothing and plays nothing); then ForceSkill:
//   posSkill = the point, the body turns to it, `stateSkill` once on track
//   2 at normal speed.
// - At `eventSkill` (routine IESkill): the camera shakes 1 s; every
//   acceptable target on `layerTarget` within 1 of posSkill takes a record
//   of damageMainSkill; then maxRoots pooled `rootSource` roots are started
//   (ObjectInit::Init): the first under the targets hit, in the same frame,
//   the rest at random points within 1 of posSkill (0.7 of that up and
//   down), 0.05 s apart. A point off the walkable area moves to its edge.
//   An angle is drawn for every root, so the random sequence is the same
//   however many targets were hit.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Ally_Motor;
class Body;
class Hero_Data;
class Kamui_ActiveSkill_FindTarget;

class Kamui_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1;
    static constexpr int maxRoots = 10;
    static constexpr float kShakeTime = 1;
    static constexpr float kRootInterval = 0.05f;

    uint32_t layerTarget = 0;
    std::string stateSkill;
    std::string eventSkill;
    std::string rootSource;
    Vector3 posSkill{};
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;
    Handle<Kamui_ActiveSkill_FindTarget> findTarget;

    bool action() const override;
    float range() const override { return kRange; }
    void Action(Vector3 position, UsedCallback callBack) override;
    Damager damager() const;
    void ForceSkill(Vector3 position);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Kamui_ActiveSkill>& f) {
        f.Field("layerTarget", &Kamui_ActiveSkill::layerTarget)
            .Field("stateSkill", &Kamui_ActiveSkill::stateSkill)
            .Field("eventSkill", &Kamui_ActiveSkill::eventSkill)
            .Field("rootSource", &Kamui_ActiveSkill::rootSource);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    Routine IESkill();
    void Root(Vector3 at);

    std::vector<GameObject*> m_targets;
    std::vector<Vector3> m_rootPoints;
};

} // namespace lw
